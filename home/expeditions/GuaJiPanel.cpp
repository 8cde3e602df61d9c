/*
 * Turns the idle settlement's finds into a scrolling grid, and grants them while doing so. create
 * hands build to finishPanel; build attaches the layout, passes the finds to the owner one by one
 * and adds a slot with icon, name and amount for those it can draw. The count of placed slots then
 * sets the height of the scroll area and its background. CallBack_guaji closes the panel and
 * reports it closed to the owner.
 */
#include "home/expeditions/GuaJiPanel.h"

#include <algorithm>

#include "common/MyClass.h"
#include "common/UploadUserdata.h"
#include "common/WeiXinShare.h"
#include "engine/base/Log.h"
#include "engine/io/SearchPaths.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"
#include "home/HomePanelOwner.h"
#include "home/HomeState.h"
#include "home/expeditions/PanelParts.h"

namespace {

// The number under which the home marked this panel open; closing must report the same one.
constexpr int kPanelNumber = 14;
constexpr int kPerRow = 5;

}  // namespace

GuaJiPanel* GuaJiPanel::create(HomePanelOwner& owner, const HomeState& state, const std::vector<JiaoYiDATA>& finds,
                               const std::string& resPath) {
  return finishPanel(new GuaJiPanel(owner, state), [&](GuaJiPanel* panel) { return panel->build(finds, resPath); });
}

bool GuaJiPanel::build(const std::vector<JiaoYiDATA>& finds, const std::string& resPath) {
  root = attachLayout(this, "res/" + resPath + "guaji_jiesuan.csb", &GuaJiPanel::CallBack_guaji);
  // This return comes before the loop, so a panel without its layout grants nothing.
  if (!root) return false;
  engine::Node* list = engine::seekNodeByName(root, "Panel_wp");
  const std::string font = UploadUserdata::getInstance()->getFontname();
  int placed = 0;
  for (size_t n = 0; n < finds.size(); ++n) {
    const JiaoYiDATA& find = finds[n];
    // The grant stands before the skip below, so a find that can't be drawn still reaches the
    // owner.
    owner.SetWuPins(find.id, static_cast<int64_t>(find.amount), "GuaJi");
    if (!list || find.id < 0 || find.id >= kHomeItemRows) continue;
    const WuPinDATA& item = state.WP_DATA[find.id];
    engine::Button* slot = engine::Button::create("an.png", "an.png");
    // Five slots to a row, 114 apart, with rows 118 apart going down: placed 7 is column 2, row 1,
    // at x 250 and y -113.
    slot->setPosition(
        {static_cast<float>((placed % kPerRow) * 114 + 22), static_cast<float>(5 - (placed / kPerRow) * 118)});
    slot->setAnchorPoint({0, 0});
    // The button itself is invisible; its icon and texts are not.
    slot->setCascadeOpacityEnabled(false);
    slot->setOpacity(0);
    // The tag follows the index in finds, which runs ahead of placed once a find has been skipped.
    slot->setTag(1000 + static_cast<int>(n));
    slot->setTitleColor({0, 0, 0});
    slot->setTitleFontSize(20);
    list->addChild(slot, placed);
    const std::string picture = "prop/" + item.key + ".png";
    if (!engine::SearchPaths::instance().exists(picture)) {
      WeiXinShare::SendAndroidLog(engine::format("crash: %d<>%s", find.id, item.key.c_str()));
      // placed stays as it is, so the next find takes this cell; the button left behind has no
      // opacity.
      continue;
    }
    engine::Sprite* icon = engine::Sprite::create(picture);
    icon->setAnchorPoint({0, 0});
    icon->setPosition(0, 0);
    slot->addChild(icon, 10);
    engine::Text* name = engine::Text::create(item.name, font, 18);
    name->setPosition(42, 5);
    slot->addChild(name, 1100);
    engine::Text* amount = engine::Text::create(engine::format("%.0f", find.amount), font, 22);
    amount->setAnchorPoint({0, 0});
    amount->setPosition(0, 56);
    slot->addChild(amount, 1100, 10000);
    ++placed;
  }
  // At least 440 high: 12 slots give 406 and are raised to 440, while 15 give 524.
  const int height = std::max(placed / kPerRow * 118 + 170, 440);
  if (list) {
    // The frames hang 236 apart below the slots in z order; a height of 440 takes four of them.
    for (int i = 0; i < height / 200 + 2; ++i) {
      engine::Sprite* frame = engine::Sprite::create("du_img/guaji_kuang.png");
      frame->setAnchorPoint({0, 1});
      frame->setPosition(20, static_cast<float>(90 - 236 * i));
      frame->setOpacity(200);
      list->addChild(frame, -1);
    }
    list->setPosition(0, static_cast<float>(height));
  }
  if (auto* scroll = dynamic_cast<engine::ScrollView*>(engine::seekNodeByName(root, "ScrollView_1"))) {
    scroll->setInnerContainerSize({555, static_cast<float>(height)});
  }
  return true;
}

void GuaJiPanel::CallBack_guaji(engine::Node*) {
  if (root->callbackName != "an_X") return;
  // Detached before the panel closes, so that a further press doesn't come back here.
  root->setCallBackFunc(nullptr, nullptr);
  owner.closePanel(this);
  owner.OpenUI_Edit(kPanelNumber, false);
}
