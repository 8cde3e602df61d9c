/*
 * Draws the party choice of a descent and turns its button callbacks into changes of the shared
 * home state. Creation runs build, which attaches the layout, has the state prepare the descent
 * and then draws the candidates and the places. The panel keeps no copy of the party: picks and
 * places live in state.descent, and each redraw reads them afresh. After a pick or a drop the
 * callback asks the owner to open the party screen again instead of drawing anything itself.
 */
#include "home/expeditions/XiaMuXuanRenPanel.h"

#include <algorithm>

#include "catalog/PeopleList.h"
#include "common/FitWidth.h"
#include "common/MyClass.h"
#include "common/SharedKeys.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "home/HomeSave.h"
#include "home/HomeState.h"
#include "home/expeditions/ExpeditionOwner.h"
#include "home/expeditions/PanelParts.h"

namespace {

constexpr const char* kLayout = "xiamu_xuanren.csb";
constexpr int kPanelNumber = 7;
constexpr int kReleased = 8;
constexpr engine::Color3B kPicked{100, 100, 100};
// A place's portrait stands 115 in from its left: the name before it, with its grade, ends short of it.
constexpr float kPlaceNameWidth = 100;

engine::Sprite* pictureAt(const std::string& file, const engine::Vec2& at) {
  engine::Sprite* picture = engine::Sprite::create(file);
  picture->setAnchorPoint({0, 0});
  picture->setPosition(at);
  return picture;
}

}  // namespace

void pulseText(engine::Node* text) {
  if (!text) return;
  // Back to normal size first, so that the pulse grows from 1 even if an earlier one left the text
  // enlarged.
  text->setScale(1);
  text->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.5f), engine::ScaleTo::create(0.2f, 1)));
}

XiaMuXuanRenPanel* XiaMuXuanRenPanel::create(ExpeditionOwner& owner, HomeState& state, const std::string& resPath,
                                             const std::string& imgPath) {
  return finishPanel(new XiaMuXuanRenPanel(owner, state, imgPath),
                     [&](XiaMuXuanRenPanel* panel) { return panel->build(resPath); });
}

bool XiaMuXuanRenPanel::build(const std::string& resPath) {
  root = attachLayout(this, "res/" + resPath + kLayout, &XiaMuXuanRenPanel::CallBack_xiamu_xuanren);
  if (!root) return false;
  // Comes after the layout check, so a missing layout leaves the descent untouched, and before
  // redraw, which reads the candidates and the party.
  state.prepareDescent();
  redraw();
  return true;
}

// Levels 5 to 9 add "+1" to "+5" to the name, so level 7 reads "+3"; at other levels the name
// stands alone.
std::string XiaMuXuanRenPanel::nameWithGrade(int id) const {
  const RenWuDATA& r = state.RW_DATA[id];
  std::string name = r.name.data();
  if (r.level >= 5 && r.level <= 9) name += engine::format("+%d", r.level - 4);
  return name;
}

void XiaMuXuanRenPanel::redraw() {
  // Refreshed before drawing, since drawPlaces shows and fills only the places below this number.
  state.descent.XiaMu_RenShu = state.partyPlaces();
  drawList();
  drawPlaces();
}

void XiaMuXuanRenPanel::drawList() {
  int shown = 0;
  for (int j = 0; j < kRosterListed; ++j) {
    engine::Node* button = panelPart(root, kLayout, engine::format("Button_b_%d", j));
    if (!button) continue;
    // The layout's buttons are reused on each draw: hidden first, a button whose entry has a
    // negative id stays hidden.
    button->setVisible(false);
    const XiaMuCandidate& entry = state.descent.XM_RWList[j];
    if (entry.id < 0) continue;
    const RenWuDATA& r = state.RW_DATA[entry.id];
    button->setVisible(true);
    // The tag is the position in the candidate list, not the character's id.
    button->setTag(j);
    // Without the cascade the grey of a picked entry would not reach the portrait and name, which
    // are children of the button.
    button->setCascadeColorEnabled(true);
    button->setColor(entry.picked ? kPicked : engine::Color3B{255, 255, 255});
    // Drops what the last draw added; otherwise portraits and labels would pile up.
    button->removeAllChildren();
    engine::Node* portrait = portraitWithFrame(entry.id, r.level);
    portrait->setPosition(-5, -5);
    portrait->setScale(1.01f);
    button->addChild(portrait);
    button->addChild(cellNameLabel(nameWithGrade(entry.id)), 1100);
    // Places 1 to 4, 6 and 7 get a mark over the portrait, and the place number also picks its
    // picture; 5 and the rest show none.
    if ((r.place >= 1 && r.place <= 4) || r.place == 6 || r.place == 7) {
      engine::Sprite* busy =
          pictureAt(engine::format("du_img/%srwzt%d.png", imgPath.c_str(), r.place), {-5, kBusyMarkTop});
      busy->setAnchorPoint({0, 1});
      button->addChild(busy);
    }
    ++shown;
  }
  // Integer division, so only full rows of five add 153. With 19 shown, 3 * 153 + 200 = 659 is
  // raised to 800; with 20, 4 * 153 + 200 = 812 is the first height above that floor.
  const int height = std::max(shown / 5 * 153 + 200, 800);
  if (auto* scroll = dynamic_cast<engine::ScrollView*>(panelPart(root, kLayout, "ScrollView_wai"))) {
    scroll->setInnerContainerSize({720, static_cast<float>(height + 20)});
  }
  if (engine::Node* inner = panelPart(root, kLayout, "Panel_2_0")) inner->setPositionY(static_cast<float>(height));
}

void XiaMuXuanRenPanel::drawPlaces() {
  int capacity = 0;
  for (int i = 0; i < kPartyPlaces; ++i) {
    engine::Node* place = panelPart(root, kLayout, engine::format("Button_a_%d", i));
    if (!place) continue;
    place->setVisible(i < state.descent.XiaMu_RenShu);
    place->setTag(i);
    // Places beyond the party's size are hidden and left as they were, and add nothing to the
    // capacity.
    if (i >= state.descent.XiaMu_RenShu) continue;
    place->removeAllChildren();
    engine::ParticleSystem* glow = engine::ParticleSystem::create("du_img/mjf.plist");
    if (glow) {
      glow->setPosition(110, 70);
      place->addChild(glow);
    }
    const int id = state.descent.XM_Party[i];
    // An empty place keeps just the glow.
    if (id < 0) continue;
    const RenWuDATA& r = state.RW_DATA[id];
    // The pictures are numbered from 1 and the ids from 0: id 4 shows people_img_5.png.
    engine::Sprite* portrait = pictureAt(engine::format("battle/people_img/people_img_%d.png", id + 1), {115, 5});
    portrait->setScale(0.9f);
    place->addChild(portrait, 2);
    place->addChild(pictureAt("du_img/xiamu_kuang.png", {0, -3}));
    engine::Text* name = panelLabel(nameWithGrade(id), 25, {10, 90});
    name->setAnchorPoint({0, 0});
    fitWidthWithin(name, kPlaceNameWidth);
    place->addChild(name, 1100);
    place->addChild(pictureAt(engine::format("du_img/xing%d.png", levelFrame(r.level)), {10, 15}), 6);
    // The key packs level and id together: id 4 at level 3 gives 4 + 1 + 300 = 305. Ids have to
    // stay below 100, as id 100 at level 0 would give the same key as id 0 at level 1. The object
    // lasts for this pass of the loop only.
    const std::unique_ptr<People> member = PeopleList::getPeopleByName(id + 1 + 100 * r.level);
    capacity += member->carryWeight;
    const std::string prefix = "du_img/" + imgPath;
    place->addChild(pictureAt(engine::format("%ss%d.png", prefix.c_str(), member->restraintType2), {10, 40}));
    place->addChild(pictureAt(engine::format("%sg%d.png", prefix.c_str(), member->restraintType3), {40, 40}));
    place->addChild(pictureAt(engine::format("%sc%d.png", prefix.c_str(), member->restraintType4), {70, 40}));
  }
  // The last shown sum is kept in the state, not in the panel, so a redraw that leaves the
  // capacity unchanged does not pulse the text. The shown value and the maximum are set together
  // here, even when the layout has no such text.
  if (capacity != state.descent.XM_FZShown) {
    engine::Node* load = panelPart(root, kLayout, "Text_FZ");
    if (auto* text = dynamic_cast<engine::Text*>(load)) text->setString(engine::format("%d", capacity));
    pulseText(load);
    state.descent.XM_FZShown = state.descent.XM_FZMax = capacity;
  }
}

// The node passed in is ignored; the button's name and the event come from the root. Help and
// closing are tested before the event code and so react to whichever event arrives, while picking,
// dropping and confirming wait for the release.
void XiaMuXuanRenPanel::CallBack_xiamu_xuanren(engine::Node*) {
  const std::string name = root->callbackName;
  if (name == "wen") {
    owner.Openhelp(400, "xiamu");
  } else if (name == "X") {
    // Detached before closing, so that a further event of the same touch cannot reach a panel that
    // is being closed.
    root->setCallBackFunc(nullptr, nullptr);
    owner.closePanel(this);
    owner.OpenUI_Edit(kPanelNumber, false);
  } else if (root->eventCode != kReleased) {
    return;
  } else if (name.starts_with("ab")) {
    // The number in the button's name is lowered by one to give a list index. The screen is opened
    // again after each of the three outcomes, an ignored pick included.
    switch (state.pickCandidate(callbackNumber(name) - 1)) {
      case HomeState::PartyPick::Picked:
        owner.Callsound(15);
        break;
      case HomeState::PartyPick::Full:
        owner.Callsound(28);
        owner.ERR_Text(owner.Loadtext("ERR_1"), {360, 640}, 0);
        break;
      case HomeState::PartyPick::Ignored:
        break;
    }
    owner.OpenXiaMu_XuanRen(-1);
  } else if (name.starts_with("an")) {
    state.dropPlace(callbackNumber(name) - 1);
    owner.OpenXiaMu_XuanRen(-1);
    owner.Callsound(15);
  } else if (name == "ok") {
    // The saved map progress is copied into the settings on each confirmation, even one that is
    // then turned down. Only Ready moves on to the items; the other two outcomes show a message
    // and leave the party as the place to correct it.
    state.settings.Map_JD = state.save().mapProgress();
    switch (state.confirmParty()) {
      case HomeState::PartyConfirm::Ready:
        owner.OpenXiaMu_WuPin(1);
        break;
      case HomeState::PartyConfirm::NoTen:
        owner.ERR_Text(owner.Loadtext("ERR_2"), {360, 640}, 0);
        owner.Callsound(28);
        break;
      case HomeState::PartyConfirm::PlacesOpen:
        owner.ERR_Text(owner.Loadtext("ERR_7"), {360, 640}, 0);
        owner.Callsound(28);
        break;
    }
  }
}
