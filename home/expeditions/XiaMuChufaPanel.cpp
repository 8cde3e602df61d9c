/*
 * Lets the player pick the map of a descent and shows how far each available one has been
 * explored. The numbers come from the save through refresh, while a touch goes through the
 * callback, which first brings settings.Map_JD up to date. Choosing a map stores its name in
 * state.descent before the next panel is opened. The closing flag is set once the panel is on its
 * way out and is not reset, so later choices are ignored.
 */
#include "home/expeditions/XiaMuChufaPanel.h"

#include <algorithm>

#include "common/MyClass.h"
#include "common/SharedKeys.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"
#include "home/HomeSave.h"
#include "home/HomeState.h"
#include "home/expeditions/ExpeditionOwner.h"
#include "home/expeditions/PanelParts.h"

namespace {

constexpr const char* kLayout = "xiamu_chufa.csb";
constexpr int kPanelNumber = 15;
constexpr int kShopPanel = 18;

// Turns a percentage into a horizontal scale: 40 becomes 0.4, and 100 or more becomes 1, so the
// bar cannot outgrow its frame. A missing bar is ignored.
void scaleBar(engine::Node* bar, int percent) {
  if (bar) bar->setScaleX(static_cast<float>(std::min(percent, 100)) / 100);
}

}  // namespace

// The digit is compared as a single character, so this works for maps 0 to 9. With "35" stored,
// maps 3 and 5 are bought and 4 is not.
bool mapBought(const std::string& bought, int map) {
  return bought.find(static_cast<char>('0' + map)) != std::string::npos;
}

XiaMuChufaPanel* XiaMuChufaPanel::create(ExpeditionOwner& owner, HomeState& state, const std::string& resPath) {
  return finishPanel(new XiaMuChufaPanel(owner, state), [&](XiaMuChufaPanel* panel) { return panel->build(resPath); });
}

bool XiaMuChufaPanel::build(const std::string& resPath) {
  root = attachLayout(this, "res/" + resPath + kLayout, &XiaMuChufaPanel::CallBack_xiamu_chufa);
  if (!root) return false;
  refresh();
  return true;
}

// Can be called again after a purchase: it reveals the buttons of bought maps but does not hide
// any, so the layout decides how unbought ones look at first.
void XiaMuChufaPanel::refresh() {
  for (int map : {1, 2}) {
    const int percent = state.save().mapExploration(map);
    setPanelText(root, kLayout, engine::format("Text_tsd%d", map), engine::format("%d%%", percent));
    scaleBar(panelPart(root, kLayout, engine::format("ts_jindutiao_%d", map)), percent);
  }
  const std::string bought = state.save().boughtMaps();
  for (int map : {3, 4, 5}) {
    if (!mapBought(bought, map)) continue;
    engine::Node* button = panelPart(root, kLayout, engine::format("Button_%d", map));
    if (!button) continue;
    button->setVisible(true);
    // The bought maps use the same widget names under each button, so the search has to start at
    // the button and not at the root.
    auto* label = dynamic_cast<engine::Text*>(engine::seekNodeByName(button, "Text_t"));
    engine::Node* bar = engine::seekNodeByName(button, "ts_jindutiao");
    // Maps 3 and 4 show a percentage like the first two, while map 5 is measured in floors.
    if (map < 5) {
      const int percent = state.save().mapExploration(map);
      if (label) label->setString(engine::format("%d%%", percent));
      scaleBar(bar, percent);
    } else {
      const int floor = state.save().fifthMapFloor();
      if (label) label->setString(engine::format("%d", floor) + owner.Loadtext("XM_ceng"));
      // Integer scaling that fills the bar at floor 30: floor 10 gives 33, floor 29 gives 96 and
      // floor 30 gives 100. Higher floors are capped by scaleBar.
      scaleBar(bar, floor * 334 / 100);
    }
  }
}

// Leaves for another panel. The flag and the detached callback come first, so that a touch during
// the closing cannot open something else.
void XiaMuChufaPanel::close(int number) {
  closing = true;
  root->setCallBackFunc(nullptr, nullptr);
  owner.closePanel(this);
  owner.OpenUI_Edit(number, false);
}

// Closes the panel and records the map. Callers open the next step afterwards, when the name is
// already in place.
void XiaMuChufaPanel::chooseMap(const char* map) {
  closing = true;
  root->setCallBackFunc(nullptr, nullptr);
  owner.closePanel(this);
  state.descent.XM_MapName = map;
}

void XiaMuChufaPanel::CallBack_xiamu_chufa(engine::Node*) {
  const std::string name = root->callbackName;
  // Read again at each event, because the test for "an2" below depends on the current progress.
  state.settings.Map_JD = state.save().mapProgress();
  if (state.settings.Map_JD > 4) state.save().setSwitch(shared_keys::kMap1SwitchZuzhou, "");
  if (name == "wen") {
    owner.Openhelp(400, "xiamu");
  } else if (name == "buy" || name == "likai") {
    owner.Callsound(3);
    if (engine::Node* shop = panelPart(root, kLayout, "Panel_1")) shop->setPosition(name == "buy" ? 0 : -2000, 0);
  } else if (name == "goumai") {
    // The parent is fetched while this panel is still attached to it. It also runs the delayed
    // action, which must not depend on a panel that has been closed.
    engine::Node* scene = getParent();
    close(kShopPanel);
    // The callback captures the owner itself and not this panel, so the owner has to live through
    // the 0.2 seconds until the shop opens.
    ExpeditionOwner* shopOwner = &owner;
    if (scene) {
      scene->runAction(engine::Sequence::create(engine::DelayTime::create(0.2f),
                                                engine::CallFunc::create([shopOwner] { shopOwner->OpenRMBShop(-1); })));
    }
  } else if (closing) {
    return;
  } else if (name == "X") {
    close(kPanelNumber);
  } else if (name == "an2" && state.settings.Map_JD == 1) {
    // This refusal has to come before the general branch for the maps, which would otherwise
    // accept "an2" as well.
    owner.ERR_Text(owner.Loadtext("ERR_map2"), {360, 640}, 0);
  } else if (name == "an1" || name == "an2" || name == "an3" || name == "an4") {
    // The digit after "an" is the map number: "an3" becomes "map3".
    const std::string map = "map" + name.substr(2);
    chooseMap(map.c_str());
    owner.OpenXiaMu_XuanRen(0);
  } else if (name == "an5") {
    chooseMap("map5");
    // Starting points lie five floors apart. Floors up to 5 give 0 and the descent goes straight
    // on; floor 6 gives 1 and floor 11 gives 2, so the box is opened with 2 and 3.
    const int k = (state.save().fifthMapFloor() - 1) / 5;
    if (k < 1) {
      owner.OpenXiaMu_XuanRen(0);
    } else {
      owner.eventSelectBox("xm_map5", k + 1);
    }
  }
}
