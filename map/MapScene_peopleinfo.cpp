/*
 * Builds the panel about one party member, with the figures, the two skill buttons, the care item
 * buttons and the buff rows, and handles the taps made on it. showPeopleInfo puts the whole panel
 * into peopleInfoNode and calls BuffPeopleInfoNode near its end. The member's index in
 * state.peoples travels as the tag of the portrait, the scroll view and the buttons, and each
 * method that reads it checks it against the list first. Nodes are found again by name, so a name
 * set here must match the one looked up. The touch hold is keyed by PausingPanel::PeopleInfo, and
 * whoever clears the panel for good or for a rebuild releases it.
 */
#include "common/GameFonts.h"
#include "common/UploadUserdata.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/render/ClippingNode.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "map/MapSave.h"
#include "map/MapScene.h"
#include "map/MapText.h"
#include "map/panels/PeopleInfoValues.h"

namespace {

const engine::Color4B kValueColour(189, 120, 45, 255);
const engine::Color4B kBonusColour(54, 144, 26, 255);
const engine::Color4B kLossColour(157, 16, 16, 255);
constexpr int kRefusalZ = 1000000;

double slotX(int i) {
  return (i + 1) * 7.7 + 55.5 + 111.0 * i;
}

const char* fontName() {
  return UploadUserdata::getInstance()->getFontname();
}

// The label is already on its parent when it is returned; callers use the result only for further
// settings such as a name or a line width.
engine::Label* panelLabel(const std::string& words, float size, engine::Color4B colour, engine::Vec2 anchor,
                          engine::Vec2 position, engine::Node* parent, int z = 1) {
  auto* label = engine::Label::createWithTTF(words, fontName(), size);
  label->setTextColor(colour);
  label->setAnchorPoint(anchor);
  label->setPosition(position);
  parent->addChild(label, z);
  return label;
}

engine::Sprite* panelSprite(const std::string& picture, engine::Vec2 anchor, engine::Vec2 position,
                            engine::Node* parent, int z) {
  auto* sprite = engine::Sprite::create(picture);
  sprite->setAnchorPoint(anchor);
  sprite->setPosition(position);
  parent->addChild(sprite, z);
  return sprite;
}

// A button alone in a menu at the origin of its parent.
engine::MenuItem* soloButton(const std::string& picture, engine::Vec2 position, engine::Node* parent, int z,
                             engine::MenuCallback tap) {
  auto* item = engine::MenuItemImage::create(picture, picture, std::move(tap));
  item->setPosition(position);
  auto* menu = engine::Menu::create(item);
  menu->setPosition(0, 0);
  parent->addChild(menu, z);
  return item;
}

// One row of the care table. The item number is an index into state.props and also becomes the
// button's name; the two positions are those of the name and count labels on the button.
struct CareButton {
  int item;
  const char* picture;
  float x;
  engine::Vec2 namePosition;
  engine::Vec2 countPosition;
};
const CareButton kCareButtons[] = {
    {83, "prop/G041.png", 95, {18, 0}, {10, 80}}, {26, "prop/G012.png", 210, {25, 0}, {10, 80}},
    {49, "prop/G033.png", 325, {18, 0}, {5, 80}}, {50, "prop/G034.png", 435, {18, 0}, {5, 80}},
    {51, "prop/G035.png", 545, {18, 0}, {5, 80}},
};

// The text keys behind one skill button. The button field becomes the node's name, by which
// jinengPeopleInfoNode picks the row; %d takes the skill id, so id 3 gives "skill_id_3" and
// "skill_id_3_ms" from the first row.
struct SkillKeys {
  const char* button;
  const char* title;
  const char* text;
  const char* more;
};
const SkillKeys kSkillKeys[] = {
    {"jinengstr", "skill_id_%d", "skill_id_%d_ms", "skill_id_%d_xms"},
    {"tianfustr", "skill_id_%d_tfm", "skill_id_%d_tfx", "skill_id_%d_tfx_1"},
};

}  // namespace

// The sender must be a node whose tag is a valid member index. Otherwise the method leaves before
// the sound, the touch hold and the clearing, so nothing on the scene changes.
void MapScene::showPeopleInfo(engine::Ref* sender) {
  auto* portrait = dynamic_cast<engine::Node*>(sender);
  if (!portrait) return;
  const int i = portrait->getTag();
  if (i < 0 || i >= static_cast<int>(state.peoples.size())) return;
  const People& member = *state.peoples[i];
  yinxiao(7);
  holdTouchFor(PausingPanel::PeopleInfo);
  // The portraits stay live, so another member's can be tapped while the panel is open.
  topMenu->setEnabled(true);
  // A tap on a second portrait arrives with the first member's panel still in place; clearing it
  // here makes the new panel replace the old one instead of lying on top of it.
  peopleInfoNode->removeAllChildren();
  const float x = static_cast<float>(slotX(i));

  auto* highlight = panelSprite("battle/people_img/people_btn.png", engine::Vec2(0.5f, 0.5f), engine::Vec2(x, 1109),
                                peopleInfoNode, 10);
  // This sprite is also the stencil of the clipping node below, so the stretch makes the hole in
  // the dark sheet taller too.
  highlight->setScaleY(1.5f);
  auto* blood = engine::Label::createWithTTF(engine::format("%d", member.blood), kFigureFont, 18);
  blood->setTextColor(engine::Color4B(194, 154, 157, 255));
  blood->setPosition(x, 1052);
  peopleInfoNode->addChild(blood, 11);
  auto* overlay = engine::ClippingNode::create(highlight);
  // Inverted clipping draws the dark sheet everywhere except where the highlight lies, which
  // leaves the chosen portrait bright.
  overlay->setInverted(true);
  overlay->setContentSize(engine::Size(720, 1280));
  overlay->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  overlay->setPosition(360, 640);
  auto* dark = panelSprite("map/people_info/people_info_black_bg.png", engine::Vec2(0.5f, 0.5f), engine::Vec2(360, 640),
                           overlay, 0);
  dark->setOpacity(200);
  peopleInfoNode->addChild(overlay, 10);

  auto* frame =
      panelSprite("map/people_info/nkuang.jpg", engine::Vec2(0.5f, 1), engine::Vec2(360, 1005), peopleInfoNode, 11);
  auto* scroll = engine::ScrollView::create();
  scroll->setName("gundong");
  scroll->setContentSize(engine::Size(679, 830));
  scroll->setAnchorPoint(engine::Vec2(0, 1));
  // BuffPeopleInfoNode reads the member from this tag, so it has to be set before that call.
  scroll->setTag(i);
  scroll->setBounceEnabled(true);
  scroll->setInertiaScrollEnabled(true);
  // The content is 71 points taller than the 830 point window. BuffPeopleInfoNode sets another
  // height when the member has buffs.
  scroll->setInnerContainerSize(engine::Size(679, 901));
  scroll->setPosition(0, 870);
  frame->addChild(scroll, 1);
  auto* layer = engine::Node::create();
  layer->setName("biaoceng");
  layer->setAnchorPoint(engine::Vec2(0, 1));
  // The y equals the content height, so the layer hangs from the top of the scroll content and its
  // children use negative y values counted downwards. If the content height changes, this y must
  // change with it.
  layer->setPosition(25, 901);
  scroll->addChild(layer);
  panelSprite("map/people_info/nbeijing.png", engine::Vec2(0, 1), engine::Vec2(0, 0), layer, 0);

  // The figures are worked out once, here; the lines below only lay them out. Values stand at x
  // 140 or 400, a bonus 80 further right, and the rows are 60 apart.
  const PeopleInfoValues v = derivePeopleInfo(member, state.sqList, MapSave::shenQiItems());
  const engine::Vec2 left(0, 0.5f);
  panelLabel(engine::format("%d", v.shownBlood), 24, kValueColour, left, {140, -46}, layer);
  if (v.bloodBonus > 0) panelLabel(engine::format("+%d", v.bloodBonus), 24, kBonusColour, left, {220, -46}, layer);
  panelLabel(engine::format("%d", v.attack), 24, kValueColour, left, {400, -46}, layer);
  if (v.attackModifier != 0) {
    // A negative number brings its own minus sign, so only the other case gets a "+": 5 shows as
    // "+5" in the bonus colour, -3 as "-3" in the loss colour.
    panelLabel(engine::format("%s%d", v.attackModifier >= 0 ? "+" : "", v.attackModifier), 24,
               v.attackModifier >= 0 ? kBonusColour : kLossColour, left, {480, -46}, layer);
  }
  panelLabel(engine::format("%d", v.rate), 24, kValueColour, left, {140, -106}, layer);
  if (v.rateBonus != 0) panelLabel(engine::format("+%d", v.rateBonus), 24, kBonusColour, left, {220, -106}, layer);
  panelLabel(engine::format("%d", v.dodge), 24, kValueColour, left, {400, -106}, layer);
  if (v.dodgeBonus != 0) panelLabel(engine::format("+%d", v.dodgeBonus), 24, kBonusColour, left, {480, -106}, layer);
  panelLabel(engine::format("%d", v.carry), 24, kValueColour, left, {140, -166}, layer);
  panelLabel(engine::format("%d", v.food), 24, kValueColour, left, {400, -166}, layer);
  panelSprite(engine::format("du_img/yc%d.png", member.restraintType4), left, {40, -216}, layer, 1);
  panelSprite(engine::format("du_img/ys%d.png", member.restraintType2), left, {160, -216}, layer, 1);
  panelSprite(engine::format("du_img/gg%d.png", member.restraintType3), left, {280, -216}, layer, 1);

  const int skill = member.mainSkill.id;
  const std::pair<const SkillKeys*, float> skillButtons[] = {{&kSkillKeys[0], 180}, {&kSkillKeys[1], 460}};
  for (auto [keys, bx] : skillButtons) {
    // The handler keeps a plain pointer to frame, which is an ancestor of the button and is
    // cleared away together with it.
    engine::MenuItem* button = soloButton("map/people_info/njineng.jpg", {bx, -356}, layer, 1,
                                          [this, frame](engine::Ref* tapped) { jinengPeopleInfoNode(tapped, frame); });
    // Both buttons carry the same member tag and the same skill id, so the name is what tells the
    // handler which of the two texts to show.
    button->setName(keys->button);
    button->setTag(i);
    auto* caption = engine::Label::createWithTTF(text(engine::format(keys->title, skill)), fontName(), 28);
    caption->setTextColor(engine::Color4B(114, 142, 31, 255));
    caption->setPosition(130, 37);
    button->addChild(caption);
  }

  // While this switch is "a", every care button is dead and shows a count of 0, however many of
  // the item are held.
  const bool illusion = MapSave::getSwitch("HUANJ_OPEN") == "a";
  for (const CareButton& care : kCareButtons) {
    // The props list may be shorter than the item number; the item then counts as not held and its
    // name is left blank.
    const int count = care.item < static_cast<int>(state.props.size()) ? state.props[care.item].count : 0;
    const bool live = count >= 1 && !illusion;
    // Stays empty for a button that is not live, so a tap on it has nothing to run.
    engine::MenuCallback use;
    if (live) {
      use = [this, portrait, scroll](engine::Ref* tapped) { menuAddBloodOrCure(tapped, portrait, scroll); };
    }
    engine::MenuItem* button = soloButton(care.picture, {care.x, -551}, layer, 1, std::move(use));
    // The item number travels as decimal text: 26 becomes "26" here, and menuAddBloodOrCure turns
    // it back into 26.
    button->setName(engine::format("%d", care.item));
    button->setTag(i);
    if (!live) button->setOpacity(170);
    const std::string name = care.item < static_cast<int>(state.props.size()) ? state.props[care.item].name : "";
    auto* itemName = engine::Label::createWithTTF(name, fontName(), 16);
    itemName->setAnchorPoint(engine::Vec2(0, 0));
    itemName->setPosition(care.namePosition);
    button->addChild(itemName);
    auto* number = engine::Label::createWithTTF(engine::format("%d", live ? count : 0), fontName(), 16);
    number->setAnchorPoint(engine::Vec2(0, 1));
    number->setPosition(care.countPosition);
    button->addChild(number, 0, engine::format("num%d", care.item));
  }

  auto* skillPanel = engine::Node::create();
  skillPanel->setName("jinengnode");
  skillPanel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  skillPanel->setPosition(30, 360);
  // Stays hidden and empty until a skill button is tapped; jinengPeopleInfoNode then fills it.
  skillPanel->setVisible(false);
  frame->addChild(skillPanel, 13);
  BuffPeopleInfoNode(scroll);
  soloButton("map/people_info/guanbi.jpg", {340, 0}, frame, 1,
             [this](engine::Ref* tapped) { closePeopleInfoNode(tapped); });
}

// Adds one row for each listed buff and resizes the scroll content to fit. It needs the member tag
// on the scroll view and the "biaoceng" layer inside it. It does not remove earlier rows, so it is
// meant to run once on a freshly built panel.
void MapScene::BuffPeopleInfoNode(engine::Node* scrollNode) {
  auto* scroll = dynamic_cast<engine::ScrollView*>(scrollNode);
  if (!scroll) return;
  const int i = scroll->getTag();
  if (i < 0 || i >= static_cast<int>(state.peoples.size())) return;
  engine::Node* layer = scroll->getChildByName("biaoceng");
  if (!layer) {
    engine::log(engine::LogLevel::Warning, "map: the information panel has no \"biaoceng\"");
    return;
  }
  const People& member = *state.peoples[i];
  auto* rows = engine::Node::create();
  rows->setName("buffnode");
  rows->setAnchorPoint(engine::Vec2(0, 1));
  rows->setPosition(23, -650);
  const std::string carried = MapSave::shenQiItems();
  int n = 0;
  for (const Buff& buff : member.buffs) {
    // A skipped buff does not raise n, so it leaves no gap between the rows.
    if (!listedOnPanel(buff)) continue;
    const BuffRow row = buffRowFor(buff, carried, [this](const std::string& key) { return text(key); });
    // Rows are stacked upwards: the first listed buff stands at y 150, the second at 287 and the
    // third at 424, so the last one is on top.
    auto* back = panelSprite("map/people_info/nbuff.png", engine::Vec2(0, 1),
                             engine::Vec2(0, 150.0f + 137.0f * static_cast<float>(n)), rows, 1);
    panelLabel(text(row.nameKey), 30, kValueColour, {0, 1}, {40, 115}, back, 0);
    panelSprite(buff.iconPath, engine::Vec2(0, 1), engine::Vec2(130, 105), back, 0);
    panelLabel(row.text, 22, engine::Color4B(182, 171, 156, 255), {0, 1}, {40, 70}, back, 0)->setMaxLineWidth(530);
    ++n;
  }
  // Without buffs the rows are not attached, and the content keeps the height of 901 given by
  // showPeopleInfo.
  if (member.buffs.empty()) return;
  // Each row adds 142 points, so two rows give 739 + 284 = 1023. The layer's y and the content
  // height take the same value, which keeps the layer hanging from the top.
  const float height = 739.0f + 142.0f * static_cast<float>(n);
  layer->setPosition(25, height);
  scroll->setInnerContainerSize(engine::Size(679, height));
  rows->setContentSize(engine::Size(585, 142.0f * static_cast<float>(n)));
  layer->addChild(rows);
}

void MapScene::closePeopleInfoNode(engine::Ref*) {
  yinxiao(9);
  peopleInfoNode->removeAllChildren();
  releaseTouchFor(PausingPanel::PeopleInfo);
}

// Opens the skill text over the panel. It starts from scratch on each tap, taking away the earlier
// cover and texts before it adds new ones.
void MapScene::jinengPeopleInfoNode(engine::Ref* sender, engine::Node* frame) {
  auto* button = dynamic_cast<engine::Node*>(sender);
  if (!button || !frame) return;
  yinxiao(9);
  const int i = button->getTag();
  if (i < 0 || i >= static_cast<int>(state.peoples.size())) return;
  frame->removeChildByName("jinengbeijing");
  engine::Node* panel = frame->getChildByName("jinengnode");
  if (!panel) {
    engine::log(engine::LogLevel::Warning, "map: the information panel has no \"jinengnode\"");
    return;
  }
  panel->removeAllChildren();
  panel->setVisible(true);
  auto* cover = engine::MenuItemImage::create("map/people_info/people_info_black_bg.png",
                                              "map/people_info/people_info_black_bg.png");
  cover->setOpacity(244);
  cover->setContentSize(engine::Size(720, 1280));
  cover->setPosition(340, 540);
  auto* coverMenu = engine::Menu::create(cover);
  coverMenu->setPosition(0, 0);
  // The cover has the same z as the scroll view but is added later, so it lies over it, while the
  // skill panel at 13 stays above the cover.
  frame->addChild(coverMenu, 1, "jinengbeijing");
  panelSprite("map/people_info/bg.jpg", engine::Vec2(0, 0), engine::Vec2(0, 0), panel, -1)->setName("bg");
  // A name that is not the second row's falls back to the first row.
  const SkillKeys& keys = button->getName() == kSkillKeys[1].button ? kSkillKeys[1] : kSkillKeys[0];
  const int skill = state.peoples[i]->mainSkill.id;
  // The title starts where its lines do, so that a long name stays on the panel.
  panelLabel(text(engine::format(keys.title, skill)), 30, engine::Color4B(174, 190, 160, 255), {0, 0.5f}, {45, 415},
             panel, 0)
      ->setName("ttf");
  // The tops of the two texts are fixed at 355 and 245, so this one has 110 points of height
  // before it meets the smaller text below.
  auto* description = panelLabel(text(engine::format(keys.text, skill)), 24, engine::Color4B(186, 178, 169, 255),
                                 {0, 1}, {45, 355}, panel, 0);
  description->setMaxLineWidth(550);
  description->setName("ttf1");
  auto* more = panelLabel(text(engine::format(keys.more, skill)), 20, engine::Color4B(101, 96, 92, 245), {0, 1},
                          {45, 245}, panel, 0);
  more->setMaxLineWidth(550);
  more->setName("ttf2");
  auto* confirm = engine::MenuItemImage::create("map/people_info/an.jpg", "map/people_info/an.jpg",
                                                [this](engine::Ref* tapped) { closejinengInfoNode(tapped); });
  confirm->setAnchorPoint(engine::Vec2(0, 1));
  confirm->setPosition(190, 125);
  auto* confirmMenu = engine::Menu::create(confirm);
  confirmMenu->setPosition(0, 0);
  // closejinengInfoNode climbs from the button through this menu and the panel to the frame, so
  // the nesting must stay as it is.
  panel->addChild(confirmMenu, 1, "queding");
}

// Finds the panel by climbing from the tapped button, so it needs no stored pointer; a break in
// the chain before the panel ends it with only the sound played.
void MapScene::closejinengInfoNode(engine::Ref* sender) {
  yinxiao(9);
  auto* button = dynamic_cast<engine::Node*>(sender);
  engine::Node* menu = button ? button->getParent() : nullptr;
  engine::Node* panel = menu ? menu->getParent() : nullptr;
  if (!panel) return;
  // The tapped button sits inside "queding", so the climb has to be finished before this removal.
  // The "bg" picture stays in the hidden panel until the next opening clears it.
  for (const char* name : {"queding", "ttf", "ttf1", "ttf2"}) panel->removeChildByName(name);
  if (engine::Node* frame = panel->getParent()) frame->removeChildByName("jinengbeijing");
  panel->setVisible(false);
}

// Uses one care item on a member: the button's tag gives the member and its name the item. When
// useCareItem refuses, the refusal is shown and this method neither lowers the count nor rebuilds
// the panel.
void MapScene::menuAddBloodOrCure(engine::Ref* sender, engine::Ref* portrait, engine::Node*) {
  auto* button = dynamic_cast<engine::Node*>(sender);
  if (!button || button->getTag() < 0) return;
  const int i = button->getTag();
  if (i >= static_cast<int>(state.peoples.size()) || !isIntegerText(button->getName())) return;
  const int item = textToInt(button->getName());
  if (!state.useCareItem(*state.peoples[i], item)) {
    showCareRefusal();
    return;
  }
  yinxiao(item == 26 || item == 83 ? 27 : 28);
  drinkWineCallBack(portrait, button->getName());
  // Passes the count less one, not a difference: a count of 3 gives 2. The index is within the
  // list because a button gets this callback only when its item is in state.props with a count of
  // at least 1.
  updatePropNum(item, state.props[item].count - 1, true);
  updatePeoplesShowState();
  // The panel is rebuilt rather than patched, so that figures, counts and buff rows all come from
  // the new state. The tapped button and the scroll view go with this clearing and must not be
  // used after it.
  peopleInfoNode->removeAllChildren();
  releaseTouchFor(PausingPanel::PeopleInfo);
  // The portrait is used after the clearing, so it must not be a child of peopleInfoNode. The hold
  // is released just before, because this call takes it again.
  showPeopleInfo(portrait);
}

void MapScene::showCareRefusal() {
  auto* holder = engine::Node::create();
  holder->setContentSize(engine::Size(720, 1280));
  holder->setAnchorPoint(engine::Vec2(0, 0));
  // The message hangs on rootNode rather than peopleInfoNode, so clearing the panel does not cut
  // it short.
  rootNode->addChild(holder, kRefusalZ);
  // Two equal labels lie on the same spot, which makes the text denser while it is half faded. The
  // whole run takes 0.1 + 0.5 + 1.5 + 0.5 = 2.6 seconds.
  for (int copy = 0; copy < 2; ++copy) {
    auto* label =
        engine::Label::createWithTTF(text("script_2117_text_1"), UploadUserdata::getInstance()->getHWKTFontname(), 27);
    label->setPosition(360, 200);
    label->setTextColor(engine::Color4B(213, 170, 0, 255));
    label->setOpacity(0);
    holder->addChild(label, 500);
    label->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f), engine::FadeIn::create(0.5f),
                                              engine::DelayTime::create(1.5f), engine::FadeOut::create(0.5f),
                                              engine::CallFunc::create([holder] { holder->removeFromParent(); })));
  }
}
