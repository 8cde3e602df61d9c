/*
 * Handles items that are used on one chosen party member. A panel is built from a snapshot of the
 * item and the members and attached to the backpack screen, so it is reachable only while the bag
 * is open. A tap on a member comes back through the callback, changes the state, and then the
 * count and panel are refreshed from that state.
 */
#include <algorithm>

#include "engine/base/Log.h"
#include "map/MapScene.h"
#include "map/MapText.h"
#include "map/panels/UsePropPanel.h"
#include "screens/WuPin.h"

namespace {

constexpr int kPanelZ = 999999;
constexpr const char* kPanelName = "use_node";
constexpr size_t kShownBuffs = 4;

}  // namespace

UsePropContent MapScene::usePropContent(int itemId) const {
  UsePropContent content;
  content.itemId = itemId;
  content.title = text("shiyongwupin");
  // An id outside the list leaves the item's fields at their defaults, while the members are still
  // listed.
  if (itemId >= 0 && static_cast<size_t>(itemId) < state.props.size()) {
    const Prop& item = state.props[itemId];
    content.picture = item.iconFile;
    content.name = item.name;
    content.description = item.description;
    content.count = item.count;
  }
  for (const auto& member : state.peoples) {
    UsePropMember shown;
    shown.id = member->id;
    // Only the last two digits pick the name: id 203 reads people_name_3.
    shown.name = text(engine::format("people_name_%d", member->id % 100));
    shown.bloodPercent = MapState::bloodPercent(*member);
    // Walks from the back of the list and stops at four: with six buffs, indices 5, 4, 3 and 2 are
    // shown.
    for (auto b = member->buffs.rbegin(); b != member->buffs.rend() && shown.buffIcons.size() < kShownBuffs; ++b) {
      shown.buffIcons.push_back(b->iconPath);
    }
    content.members.push_back(std::move(shown));
  }
  return content;
}

engine::Node* MapScene::usePropPanel() const {
  WuPin* screen = backpack();
  return screen ? screen->getChildByName(kPanelName) : nullptr;
}

void MapScene::openUsePropPanel(engine::Node* screen, int itemId) {
  // Drops any earlier panel first, so the name lookup can't find a stale one.
  screen->removeChildByName(kPanelName);
  engine::Node* panel =
      createUsePropPanel(usePropContent(itemId), [this](engine::Ref* tapped) { menuUsePropCallBack(tapped); });
  screen->addChild(panel, kPanelZ, std::string(kPanelName));
}

void MapScene::closeUsePropPanel() {
  if (WuPin* screen = backpack()) screen->removeChildByName(kPanelName);
  // The bag still holds the map's touch; this only lets go of what the panel asked for.
  resumeSceneTouch();
}

void MapScene::menuUsePropCallBack(engine::Ref* sender) {
  auto* button = dynamic_cast<engine::Node*>(sender);
  if (!button || button->getName() == "bg") return;
  if (button->getName() == "close") {
    closeUsePropPanel();
    return;
  }
  // A member button carries two values: its tag indexes state.peoples and its name holds the item
  // id as text.
  const int slot = button->getTag();
  if (slot < 0 || static_cast<size_t>(slot) >= state.peoples.size() || !isIntegerText(button->getName())) return;
  const int id = textToInt(button->getName());
  // Noted before useOnePiece runs, so using the last piece still counts as carried.
  const bool carried = id >= 0 && static_cast<size_t>(id) < state.props.size() && state.props[id].count >= 1;
  if (!state.useMemberItem(*state.peoples[slot], id)) {
    showCareRefusal();
    return;
  }
  if (carried) {
    if (const int sound = MapState::memberItemSound(id); sound != 0) yinxiao(sound);
    drinkWineCallBack(button);
  }
  updatePropNum(id, state.useOnePiece(id), true);
  const int left = state.props[id].count;
  if (WuPin* screen = backpack()) screen->Edit_s(left);
  updatePeoplesShowStateInBackpack(id);
  // Once the last piece is gone the panel closes; otherwise it stays open for another use.
  if (left == 0) closeUsePropPanel();
}

void MapScene::updatePeoplesShowStateInBackpack(int itemId) {
  refreshUsePropPanel(usePropPanel(), usePropContent(itemId));
}
