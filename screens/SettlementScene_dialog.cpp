/*
 * Builds the quantity dialog for a long press on a loot or backpack cell and carries out its
 * result. Opening keeps the cell's tag and the largest quantity; the slider and the plus and minus
 * buttons then change the quantity through setQuantity, which keeps number and label in step.
 * Submitting decodes the kept tag again and asks the rules to move that many stacks, so closing
 * the dialog changes no props.
 */
#include <algorithm>

#include "common/UploadUserdata.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "screens/SettlementScene.h"

namespace {

// A tag is its side's base plus the entry index: 2003 is loot entry 3, 1003 backpack entry 3.
// Opening and submitting must decode it alike.
constexpr int kLootTag = 2000;
constexpr int kBackpackTag = 1000;

engine::Label* dialogLabel(const std::string& words, float size) {
  return engine::Label::createWithTTF(words, UploadUserdata::getInstance()->getFontname(), size);
}

engine::MenuItemImage* dialogButton(SettlementScene* screen, const char* name, const std::string& picture,
                                    engine::Vec2 at) {
  // All four buttons share one callback that tells them apart by name, so each name must match one
  // tested in menuJiaJian.
  auto* item =
      engine::MenuItemImage::create(picture, picture, screen, engine::menuSelector(&SettlementScene::menuJiaJian));
  item->setName(name);
  item->setPosition(at);
  return item;
}

}  // namespace

void SettlementScene::touchLongCallBack(int cellTag) {
  tapArmed = false;
  dialogCellTag = cellTag;
  const bool loot = cellTag >= kLootTag;
  const int entry = cellTag - (loot ? kLootTag : kBackpackTag);
  if (entry < 0 || entry >= static_cast<int>(rules.lootProps.size())) return;
  const Prop& item = loot ? rules.lootProps[entry] : rules.backpackProps[entry];
  if (!loot && item.count == 0) return;
  dialogMax = loot ? rules.lootDialogMax(entry) : SettlementRules::getPropNum(item);
  const std::string confirm = loot ? "map/shop/mercenary_shop_fangru.png" : "map/shop/mercenary_shop_nahui.png";
  dialogQuantity = 1;

  // Closing only empties the old node and leaves it in the scene, so it goes before a new one
  // takes its name.
  removeChildByName("use_prop_node");
  dialogNode = engine::Node::create();
  dialogNode->setAnchorPoint(engine::Vec2(0, 0));
  addChild(dialogNode, 9999, "use_prop_node");

  auto* catcher = engine::MenuItemImage::create("yixiangsu_bantouming.png", "yixiangsu_bantouming.png", this,
                                                engine::menuSelector(&SettlementScene::tanchuangBgCallBack));
  catcher->setAnchorPoint(engine::Vec2(0, 0));
  // Stretched 720 by 1280 from the origin. It must stay below the panel (100 against 101), or it
  // would cover the dialog's own buttons.
  catcher->setScale(720, 1280);
  catcher->setPosition(0, 0);
  auto* catcherMenu = engine::Menu::create(catcher);
  catcherMenu->setPosition(0, 0);
  dialogNode->addChild(catcherMenu, 100, "tanchuang_bg");

  auto* panel = engine::Sprite::create("map/shop/material_shop_chuang_bj.png");
  panel->setPosition(360, 640);
  dialogNode->addChild(panel, 101, "tanchuang");

  quantitySlider = engine::Slider::create();
  quantitySlider->loadBarTexture("map/shop/material_shop_track.png");
  quantitySlider->loadSlidBallTextures("map/shop/material_shop_chuang_dian.png",
                                       "map/shop/material_shop_chuang_dian.png");
  quantitySlider->loadProgressBarTexture("map/shop/material_shop_chuang_tiao.png");
  quantitySlider->setContentSize(engine::Size(420, 5));
  quantitySlider->setPosition(337, 186.55f);
  quantitySlider->addEventListener(
      [this](engine::Ref* sender, engine::Slider::EventType type) { sliderEvent(sender, type); });
  quantitySlider->setPercent(0);
  panel->addChild(quantitySlider, 1, "slider");

  auto* close = dialogButton(this, "close", "map/shop/material_shop_s_close2.png", {575, 393});
  close->setAnchorPoint(engine::Vec2(1, 1));
  auto* buttons = engine::Menu::create(dialogButton(this, "sub", "map/shop/material_shop_sub.png", {83, 76}),
                                       dialogButton(this, "add", "map/shop/material_shop_add.png", {491, 76}),
                                       dialogButton(this, "submit", confirm, {290, 76}), close);
  buttons->setPosition(0, 0);
  panel->addChild(buttons, 200);

  quantityLabel = dialogLabel("1", 20);
  quantityLabel->setPosition(71, 186);
  panel->addChild(quantityLabel);
  auto* name = dialogLabel(item.name, 28);
  name->setAnchorPoint(engine::Vec2(0, 0));
  name->setPosition(148, 315);
  panel->addChild(name, 13);
  auto* description = engine::Label::createWithTTF(item.description, UploadUserdata::getInstance()->getFontname(), 20,
                                                   engine::Size(360, 60));
  description->setAnchorPoint(engine::Vec2(0, 1));
  description->setPosition(148, 310);
  panel->addChild(description, 13);
  auto* picture = engine::Sprite::create("prop/" + item.iconFile);
  picture->setPosition(87, 303);
  panel->addChild(picture);
}

void SettlementScene::setQuantity(int quantity) {
  dialogQuantity = quantity;
  if (quantityLabel) quantityLabel->setString(engine::format("%d", quantity));
}

void SettlementScene::sliderEvent(engine::Ref*, engine::Slider::EventType type) {
  if (type != engine::Slider::EventType::OnPercentageChanged || !quantitySlider) return;
  // Spreads 1 to dialogMax over 0 to 100 percent, rounding down: with a maximum of 5, 50 percent
  // gives 1 + 4 * 50 / 100 = 3, 99 gives 4 and 100 gives 5. The clamp keeps 1 even when dialogMax
  // is 0.
  setQuantity(std::max(1, 1 + (dialogMax - 1) * quantitySlider->getPercent() / 100));
}

void SettlementScene::menuJiaJian(engine::Ref* sender) {
  auto* item = dynamic_cast<engine::Node*>(sender);
  if (!item || !dialogNode) return;
  const std::string& name = item->getName();
  if (name == "add" && dialogQuantity < dialogMax) {
    setQuantity(dialogQuantity + 1);
    // The divisor can't be 0: the quantity is at least 1 and was below dialogMax, so dialogMax is
    // 2 or more. With a maximum of 4, reaching 2 sets 100 / 3 = 33 percent.
    quantitySlider->setPercent(dialogQuantity == dialogMax ? 100 : (dialogQuantity - 1) * 100 / (dialogMax - 1));
  } else if (name == "sub" && dialogQuantity > 1) {
    setQuantity(dialogQuantity - 1);
    quantitySlider->setPercent((dialogQuantity - 1) * 100 / (dialogMax - 1));
  } else if (name == "close" || name == "submit") {
    dialogNode->removeChildByName("tanchuang_bg");
    dialogNode->removeChildByName("tanchuang");
    // Both widgets belonged to the removed panel; sliderEvent and setQuantity test these pointers
    // for null.
    quantitySlider = nullptr;
    quantityLabel = nullptr;
    if (name == "close") return;
    const bool loot = dialogCellTag >= kLootTag;
    const int entry = dialogCellTag - (loot ? kLootTag : kBackpackTag);
    // The dialog is already down here, so after a refusal the player must open it again to try
    // another quantity.
    const SettlementRules::Refusal refusal =
        loot ? rules.takeStacks(entry, dialogQuantity) : rules.putBackStacks(entry, dialogQuantity);
    if (refusal == SettlementRules::Refusal::OverLimit) showToastRoll(text("script_1287_text_1"));
    if (refusal == SettlementRules::Refusal::MustTake) showToastRoll(text("script_1282_text_1"));
    if (refusal == SettlementRules::Refusal::None) moved();
  }
}

// A press on the backdrop leaves the dialog open; the close and submit buttons take it down.
void SettlementScene::tanchuangBgCallBack(engine::Ref*) {}
