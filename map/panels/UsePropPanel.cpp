/*
 * Builds the panel for using an item on a party member and later updates it in place. Buttons
 * report through the one tap function, which can tell them apart by node name and tag.
 * createUsePropPanel gives the changing parts fixed names, and refreshUsePropPanel finds them
 * again by those names, so a name changed in one must be changed in the other. Member k belongs to
 * slot k in both.
 */
#include "map/panels/UsePropPanel.h"

#include "common/UploadUserdata.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "map/MapPartyPictures.h"
#include "map/panels/PanelSprites.h"

namespace {

constexpr float kPortraitScale = 0.92f;
// Portraits share this menu's layer: buff rows at 11 lie beneath it, while name plates at 13 and
// blood bars at 13 and 14 are drawn over it.
constexpr int kMenuZ = 12;
const engine::Vec2 kBarOffset(0, -80);
const engine::Vec2 kBuffRowOffset(-60, -115);

// Slots fill three to a row, from the top: slot 4 is column 1 of row 1, centred at (359, 598).
engine::Vec2 slotCentre(int k) {
  return {217.0f + 142.0f * static_cast<float>(k % 3), 791.0f - 193.0f * static_cast<float>(k / 3)};
}

engine::Label* addLabel(engine::Node* parent, const std::string& words, float size, engine::Vec2 anchor,
                        engine::Vec2 position, int z = 0) {
  auto* label = engine::Label::createWithTTF(words, UploadUserdata::getInstance()->getFontname(), size);
  label->setAnchorPoint(anchor);
  label->setPosition(position);
  parent->addChild(label, z);
  return label;
}

void addBar(engine::Node* parent, const char* picture, const std::string& name, float percent, engine::Vec2 at, int z) {
  parent->addChild(engine::ProgressTimer::createLeftToRightBar(picture, percent, at), z, name);
}

// The icons hang on one named node, so a refresh can drop them together. They start at x = 10 and
// stand 28 apart, which puts the third at 66.
void addBuffRow(engine::Node* panel, int k, const UsePropMember& member) {
  auto* row = engine::Node::create();
  row->setAnchorPoint(engine::Vec2(0, 0));
  row->setPosition(slotCentre(k) + kBuffRowOffset);
  panel->addChild(row, 11, engine::format("people_buff_node_%d", k));
  for (size_t j = 0; j < member.buffIcons.size(); ++j) {
    addSprite(row, member.buffIcons[j], engine::Vec2(0, 0), engine::Vec2(10 + 28.0f * static_cast<float>(j), 0), 0);
  }
}

engine::MenuItem* menuButton(const std::string& picture, const std::function<void(engine::Ref*)>& tap) {
  return engine::MenuItemImage::create(picture, picture, tap);
}

}  // namespace

engine::Node* createUsePropPanel(const UsePropContent& content, const std::function<void(engine::Ref*)>& tap) {
  auto* panel = engine::Node::create();
  panel->setContentSize(engine::Size(720, 1280));
  panel->setAnchorPoint(engine::Vec2(0, 0));

  // The backdrop is itself a menu item stretched by 720 and 1280, so a press on it reaches tap
  // under the name "bg".
  engine::MenuItem* backdrop = menuButton("yixiangsu_bantouming.png", tap);
  backdrop->setName("bg");
  backdrop->setAnchorPoint(engine::Vec2(0, 0));
  backdrop->setScaleX(720);
  backdrop->setScaleY(1280);
  auto* backdropMenu = engine::Menu::create(backdrop);
  backdropMenu->setPosition(0, 0);
  panel->addChild(backdropMenu, 0);

  addSprite(panel, "res/img/shiyong.png", engine::Vec2(0.5f, 0.5f), engine::Vec2(360, 640), 0);
  addLabel(panel, content.title, 30, engine::Vec2(0, 1), engine::Vec2(140, 940));
  addSprite(panel, "prop/" + content.picture, engine::Vec2(0.5f, 0.5f), engine::Vec2(200, 392), 0);
  addLabel(panel, content.name, 16, engine::Vec2(0, 0), engine::Vec2(163, 355));
  addLabel(panel, engine::format("%d", content.count), 16, engine::Vec2(0.5f, 0.5f), engine::Vec2(171, 420))
      ->setName("wupin_num");
  // The limit of 310 wraps a long description; the top left anchor makes it grow downwards from
  // its place.
  addLabel(panel, content.description, 22, engine::Vec2(0, 1), engine::Vec2(260, 433))->setMaxLineWidth(310);

  engine::MenuItem* close = menuButton("res/img/guanbi.png", tap);
  close->setName("close");
  close->setAnchorPoint(engine::Vec2(1, 1));
  close->setPosition(580, 951);
  auto* buttons = engine::Menu::create(close);
  buttons->setPosition(0, 0);
  panel->addChild(buttons, kMenuZ);

  // Bars are made for empty slots too, at 0 percent, so each slot has a bar to be found by name;
  // the rest of the slot needs a member.
  for (int k = 0; k < kUsePropSlots; ++k) {
    const engine::Vec2 centre = slotCentre(k);
    const bool filled = static_cast<size_t>(k) < content.members.size();
    const float percent = filled ? content.members[static_cast<size_t>(k)].bloodPercent : 0;
    addBar(panel, "map/information/blood_black_ps.png", engine::format("blood_ps_%d", k), percent, centre + kBarOffset,
           14);
    // Starts at the same percentage and place as the black bar but one layer below it, so it is
    // covered until the two differ. refreshUsePropPanel sets the black bar alone.
    addBar(panel, "map/information/blood_red_ps.png", engine::format("blood_lose_ps_%d", k), percent,
           centre + kBarOffset, 13);
    if (!filled) continue;
    const UsePropMember& member = content.members[static_cast<size_t>(k)];
    // The picture number is the last two digits of the id: 1203 uses picture 3.
    engine::MenuItem* portrait =
        menuButton(engine::format("battle/people_img/people_img_%d.png", member.id % 100), tap);
    // The tag carries the slot and the name carries the item id, so the tap function can read both
    // from the sender.
    portrait->setTag(k);
    portrait->setName(engine::format("%d", content.itemId));
    portrait->setScale(kPortraitScale);
    portrait->setPosition(centre);
    buttons->addChild(portrait);
    // The content size ignores the scale, so it is applied by hand to find the portrait's visible
    // edges: a width of 100 gives a half of 46. The name plate and the name are aligned to those
    // edges.
    const engine::Size size = portrait->getContentSize();
    const engine::Vec2 half(size.width / 2 * kPortraitScale, size.height / 2 * kPortraitScale);
    addSprite(panel, kNameBackPicture, engine::Vec2(0, 0), centre - half, 13);
    engine::Label* name = addLabel(panel, member.name, 20, engine::Vec2(0.5f, 0), centre - engine::Vec2(0, half.y), 13);
    name->setTextColor(engine::Color4B(100, 94, 83, 255));
    name->enableOutline(kNameBackEdge, 1);
    addSprite(panel, "map/information/blood_bg1.png", engine::Vec2(0, 0.5f), centre + engine::Vec2(-53.5f, -80), 11)
        ->setName(engine::format("blood_ps_bg_%d", k));
    addSprite(panel, "map/information/blood_bg2.png", engine::Vec2(0.5f, 0.5f), centre + kBarOffset, 9);
    addBuffRow(panel, k, member);
  }
  return panel;
}

// Updates buff icons, blood bars and the item count after a use. Portraits and names are left
// alone, so the content must list the same members in the same order as when the panel was built.
// A null panel is ignored.
void refreshUsePropPanel(engine::Node* panel, const UsePropContent& content) {
  if (!panel) return;
  for (size_t k = 0; k < content.members.size() && k < static_cast<size_t>(kUsePropSlots); ++k) {
    // Icons can vary in number, so the row is removed and built anew. Removal comes first;
    // otherwise two rows with the same name would overlap.
    panel->removeChildByName(engine::format("people_buff_node_%zu", k));
    addBuffRow(panel, static_cast<int>(k), content.members[k]);
  }
  // Runs over all slots, unlike the loop above, so a slot without a member is set to 0.
  for (int k = 0; k < kUsePropSlots; ++k) {
    auto* bar = panel->getChildByName<engine::ProgressTimer>(engine::format("blood_ps_%d", k));
    const bool filled = static_cast<size_t>(k) < content.members.size();
    if (bar) bar->setPercentage(filled ? content.members[static_cast<size_t>(k)].bloodPercent : 0);
  }
  if (auto* count = panel->getChildByName<engine::Label>("wupin_num")) {
    count->setString(engine::format("%d", content.count));
  }
}
