/*
 * Lets the player staff one exploration site and equip it with tools, working on the lists in
 * HomeState and repainting the layout from them. The buttons carry their link to that data as
 * tags: a list index for characters, 1000 plus a slot for owned tools. The callback reads those
 * tags back, changes the state and then redraws, so a change without a redraw would leave buttons
 * pointing at the wrong entries. The site is whichever one state.sites.TS_ID names when a method
 * runs. The edits are handed over by commit, while leaving with "X" skips that step.
 */
#include "home/expeditions/TanSuoXuanRenPanel.h"

#include <algorithm>

#include "common/MyClass.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "home/HomeState.h"
#include "home/expeditions/ExpeditionOwner.h"
#include "home/expeditions/PanelParts.h"

namespace {

constexpr const char* kLayout = "tansuo_xuanren.csb";
constexpr int kPanelNumber = 6;
constexpr int kExplorationPanel = 5;
// Event code the callback demands before it moves characters or tools or commits.
constexpr int kReleased = 8;
constexpr int kButtons = 40;
// Tag of an owned-tool button with nothing behind it. Real tags are 1000 plus a slot, so the two
// cannot be confused while slots stay below 8999.
constexpr int kEmptyTool = 9999;
// The two tabs are switched by x position rather than visibility: one set of panels sits at kShown
// while the other waits at kAway, beyond the 720 wide list area.
constexpr float kAway = 2000;
constexpr float kShown = 57;
constexpr engine::Color3B kPending{13, 175, 40};
constexpr engine::Color3B kDoubled{255, 255, 180};

// Hours are neither padded nor wrapped into days. For 3725 seconds the parts are 1, 62 % 60 = 2
// and 5, giving "1:02:05".
std::string hoursMinutesSeconds(int seconds) {
  return engine::format("%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// Turns remaining seconds into tool units, rounding a started unit up. With 600 seconds per unit,
// 600 gives 1 and 601 gives 2. The fraction of a second is dropped first, so 0.9 seconds counts as
// 0 units. The guard keeps a tool without a unit time from dividing by zero.
int unitsOf(float seconds, int perUnit) {
  if (perUnit <= 0) return 0;
  const int whole = static_cast<int>(seconds);
  return whole / perUnit + (whole % perUnit > 0 ? 1 : 0);
}

// Places for which a home character's portrait gets a mark. Place 5 is left out, as is anything
// outside 1 to 7, and for those no picture is loaded.
bool occupationShown(int place) {
  return (place >= 1 && place <= 4) || place == 6 || place == 7;
}

}  // namespace

// The image path is kept in the panel because drawList needs it again at each redraw, whereas
// resPath is used just once, by build.
TanSuoXuanRenPanel* TanSuoXuanRenPanel::create(ExpeditionOwner& owner, HomeState& state, const std::string& resPath,
                                               const std::string& imgPath) {
  return finishPanel(new TanSuoXuanRenPanel(owner, state, imgPath),
                     [&](TanSuoXuanRenPanel* panel) { return panel->build(resPath); });
}

bool TanSuoXuanRenPanel::build(const std::string& resPath) {
  root = attachLayout(this, "res/" + resPath + kLayout, &TanSuoXuanRenPanel::CallBack_tansuo_xuanren);
  if (!root) return false;
  // The party lists have to be filled before redraw below, which reads them to decide which
  // buttons to show.
  state.fillSiteLists();
  setPanelText(root, kLayout, "Text_d",
               owner.Loadtext(engine::format("TS_didian_%d", state.sites.TS_ID)) + owner.Loadtext("TS_renyuan"));
  if (engine::Node* holder = panelPart(root, kLayout, "Panel_3")) {
    // The pictures are numbered from 1 and the text keys from 0: site 0 uses tan_suo_p1.jpg
    // together with "TS_didian_0".
    engine::Sprite* picture = engine::Sprite::create(engine::format("res/img/tan_suo_p%d.jpg", state.sites.TS_ID + 1));
    picture->setAnchorPoint({0, 0});
    picture->setOpacity(200);
    holder->addChild(picture);
  }
  redraw();
  return true;
}

// Repaints both lists, the tools and the preview from the state. Call it after a change to the
// party or the tools, since the tags set here are what the next touch is resolved with.
void TanSuoXuanRenPanel::redraw() {
  drawList(false);
  drawList(true);
  drawTools();
  TSJiSuan();
}

// Draws the site's party or the characters at home. Entry k of the list belongs to the button and
// the name label numbered k, so an empty entry leaves its own place blank instead of shifting the
// later ones.
void TanSuoXuanRenPanel::drawList(bool site) {
  const auto& list = site ? state.sites.TS_RW_wai : state.sites.TS_RW_jia;
  const char* button = site ? "Button_b_%d" : "Button_a_%d";
  const char* name = site ? "Texts_%d" : "Textx_%d";
  // Hide the whole set first, because an earlier draw may have shown places that are now empty.
  for (int k = 0; k < kButtons; ++k) {
    if (engine::Node* b = panelPart(root, kLayout, engine::format(button, k))) b->setVisible(false);
    if (engine::Node* t = panelPart(root, kLayout, engine::format(name, k))) t->setVisible(false);
  }
  int shown = 0;
  for (int k = 0; k < kButtons && k < static_cast<int>(list.size()); ++k) {
    const int id = list[k];
    // A negative id marks an empty entry, and it must be skipped before it is used as an index
    // into RW_DATA.
    if (id < 0) continue;
    const RenWuDATA& r = state.RW_DATA[id];
    if (engine::Node* b = panelPart(root, kLayout, engine::format(button, k))) {
      b->setVisible(true);
      // The tag is the list index, which moveBetweenLists uses to find the character again.
      b->setTag(k);
      // The button survives from redraw to redraw, so the old portrait has to go or portraits
      // would pile up.
      b->removeAllChildren();
      engine::Node* portrait = portraitWithFrame(id, r.level);
      b->addChild(portrait);
      // The mark for what a character is busy with belongs to the home list alone. It is a child
      // of the portrait, so it goes when the portrait is removed.
      if (!site && occupationShown(r.place)) {
        engine::Sprite* busy = engine::Sprite::create(engine::format("du_img/%srwzt%d.png", imgPath.c_str(), r.place));
        busy->setAnchorPoint({0, 1});
        busy->setPosition(0, kBusyMarkTop);
        portrait->addChild(busy);
      }
    }
    if (auto* t = dynamic_cast<engine::Text*>(panelPart(root, kLayout, engine::format(name, k)))) {
      t->setVisible(true);
      t->setString(r.name.data());
    }
    ++shown;
  }
  // Five characters to a row of 150 plus 200 of margin, but not less than the minimum of the list.
  // With 12 shown, 12 / 5 = 2 rows give 500; with 4 shown the 200 is raised to 328 for the site or
  // 378 for home.
  const int height = std::max(shown / 5 * 150 + 200, site ? 328 : 378);
  if (auto* scroll =
          dynamic_cast<engine::ScrollView*>(panelPart(root, kLayout, site ? "ScrollView_wai" : "ScrollView_jia"))) {
    scroll->setInnerContainerSize({720, static_cast<float>(height)});
  }
  if (engine::Node* inner = panelPart(root, kLayout, site ? "Panel_2_0" : "Panel_2")) {
    // The content is raised by the same height as the inner container, so that the list starts at
    // its top edge.
    inner->setPositionY(static_cast<float>(height));
  }
}

// Draws the tools in stock, then the site's slots. Stock is packed to the front: with slots 0 and
// 2 filled, Button_zwp_0 gets tag 1000 and Button_zwp_1 gets tag 1002, so a button's number is not
// its slot.
void TanSuoXuanRenPanel::drawTools() {
  // Tags are reset before the packing below, otherwise a button that loses its tool would still
  // name the old slot.
  for (int k = 0; k < kToolSlots; ++k) {
    if (engine::Node* b = panelPart(root, kLayout, engine::format("Button_zwp_%d", k))) b->setTag(kEmptyTool);
  }
  int next = 0;
  for (int slot = 0; slot < kToolSlots; ++slot) {
    const JiaoYiDATA& owned = state.sites.TS_OwnWP[slot];
    if (owned.id < 0) continue;
    engine::Node* b = panelPart(root, kLayout, engine::format("Button_zwp_%d", next));
    if (!b) continue;
    const WuPinDATA& tool = state.WP_DATA[owned.id];
    b->removeAllChildren();
    b->setTag(1000 + slot);
    // Stock that has fallen below one unit stays in the list, dimmed, and keeps its tag.
    const uint8_t opacity = owned.amount >= 1 ? 255 : 100;
    engine::Sprite* icon = engine::Sprite::create("prop/" + tool.key + ".png");
    icon->setAnchorPoint({0, 0});
    icon->setOpacity(opacity);
    b->addChild(icon, 10);
    engine::Text* label = panelLabel(tool.name, 18, {40, 8});
    label->setOpacity(opacity);
    b->addChild(label, 11);
    engine::Text* units = panelLabel(engine::format("%.0f", owned.amount), 22, {0, 85});
    units->setAnchorPoint({0, 1});
    b->addChild(units, 11, 11000 + next);
    ++next;
  }
  for (int slot = 0; slot < kToolSlots; ++slot) drawSlot(slot);
}

// Draws one tool slot of the site: the tool already working, with its time and units, and on top
// of that what has been put in but not yet committed.
void TanSuoXuanRenPanel::drawSlot(int slot) {
  engine::Node* b = panelPart(root, kLayout, engine::format("Button_ywp_%d", slot));
  if (!b) return;
  b->removeAllChildren();
  const TanSuoTool& working = state.sites.TS_WP[state.sites.TS_ID][slot];
  const JiaoYiDATA& pending = state.sites.TS_AddWP[slot];
  // The id is checked before it indexes WP_DATA. A slot whose tool has run out and has nothing
  // pending stays blank, even though its id is still set.
  if (working.id < 0 || working.id >= kHomeItemRows || (working.secondsLeft <= 0 && pending.amount <= 0)) return;
  const WuPinDATA& tool = state.WP_DATA[working.id];
  const bool idle = working.secondsLeft <= 0 && pending.amount <= 0;
  engine::Sprite* icon = engine::Sprite::create("prop/" + tool.key + ".png");
  icon->setAnchorPoint({0, 0});
  b->addChild(icon, 10);
  engine::Text* time = panelLabel(hoursMinutesSeconds(static_cast<int>(working.secondsLeft)), 18, {40, 8});
  b->addChild(time, 11, working.id + 10000);
  engine::Text* units = panelLabel(engine::format("%d", unitsOf(working.secondsLeft, tool.toolTime)), 22, {0, 85});
  units->setAnchorPoint({0, 1});
  b->addChild(units, 11, working.id + 20000);
  if (idle) {
    for (engine::Node* dim :
         {static_cast<engine::Node*>(icon), static_cast<engine::Node*>(time), static_cast<engine::Node*>(units)}) {
      dim->setOpacity(100);
    }
  }
  // The pending amount is in seconds, not units. At 600 seconds per unit, 1200 pending is shown as
  // "+2" and "+0:20:00"; less than one whole second shows nothing.
  const int pendingUnits = unitsOf(pending.amount, tool.toolTime);
  if (pendingUnits < 1) return;
  // The addition stands 5 to the right of the unit count, whose measured width depends on its
  // digits, so that label has to exist first.
  engine::Text* more =
      panelLabel(engine::format("+%d", pendingUnits), 22, {units->getContentSize().width + 5, 85}, kPending);
  more->setAnchorPoint({0, 1});
  engine::Text* moreTime =
      panelLabel("+" + hoursMinutesSeconds(static_cast<int>(pending.amount)), 18, {35, -16}, kPending);
  for (engine::Text* blink : {more, moreTime}) {
    b->addChild(blink, 12);
    // One fade down and up takes a second, so 100000 repeats keep the label blinking for more than
    // 27 hours.
    blink->runAction(engine::Repeat::create(
        engine::Sequence::create(engine::FadeTo::create(0.5f, 255), engine::FadeTo::create(0.5f, 150)), 100000));
  }
}

// Rewrites the time and unit texts in place. Rebuilding the slots here would restart the blinking
// of the pending labels at each tick. A slot without these texts is passed over; creating them is
// left to drawSlot.
void TanSuoXuanRenPanel::TSWP() {
  for (int slot = 0; slot < kToolSlots; ++slot) {
    const TanSuoTool& working = state.sites.TS_WP[state.sites.TS_ID][slot];
    if (working.id < 0 || working.id >= kHomeItemRows) continue;
    engine::Node* b = panelPart(root, kLayout, engine::format("Button_ywp_%d", slot));
    if (!b) continue;
    const int tag = state.sites.TS_AddWP[slot].id;
    if (auto* time = dynamic_cast<engine::Text*>(b->getChildByTag(tag + 10000))) {
      time->setString(hoursMinutesSeconds(static_cast<int>(working.secondsLeft)));
    }
    if (auto* units = dynamic_cast<engine::Text*>(b->getChildByTag(tag + 20000))) {
      units->setString(engine::format("%d", unitsOf(working.secondsLeft, state.WP_DATA[working.id].toolTime)));
    }
  }
}

// Fills in the preview of the site: exploration time, strength of the party and bonus of the
// tools. It reads the lists being edited, so it shows the effect of a choice before it is
// committed.
void TanSuoXuanRenPanel::TSJiSuan() {
  const int site = state.sites.TS_ID;
  setPanelText(root, kLayout, "Text_rycl_0", minutesAndSeconds(state.sites.TS_Time[site]));
  // The copy still contains the -1 of empty entries, and partyStrength receives them too.
  std::vector<int> party(state.sites.TS_RW_wai.begin(), state.sites.TS_RW_wai.end());
  // Character 12 in the party changes just the colour here; the percentage itself comes from
  // partyStrength.
  const bool doubled = std::find(party.begin(), party.end(), 12) != party.end();
  if (auto* strength = dynamic_cast<engine::Text*>(panelPart(root, kLayout, "Text_rycl"))) {
    // The strength is a fraction and the cast cuts it off: 0.857 is shown as 85%.
    strength->setString(engine::format("%d%%", static_cast<int>(state.partyStrength(party) * 100)));
    strength->setColor(doubled ? kDoubled : engine::Color3B{255, 255, 255});
  }
  int bonus = 0;
  for (int slot = 0; slot < kToolSlots; ++slot) {
    const TanSuoTool& working = state.sites.TS_WP[site][slot];
    if (working.id < 0 || working.id >= kHomeItemRows) continue;
    // A slot counts once, however many units it holds, and a tool that is merely pending counts as
    // well. Two such tools with 10 and 15 for this site show 25%.
    if (working.secondsLeft > 0 || state.sites.TS_AddWP[slot].amount > 0)
      bonus += state.WP_DATA[working.id].siteEfficiency[site];
  }
  setPanelText(root, kLayout, "Text_wpcl", engine::format("%d%%", bonus));
  setPanelText(root, kLayout, "Text_c_0", owner.Loadtext(engine::format("TS_cc_%d", site)));
}

// Switches between the party and the tools by moving panels. Nothing is redrawn, so the contents
// stay as the last redraw left them.
void TanSuoXuanRenPanel::showTab(bool tools) {
  owner.Callsound(25);
  for (const char* list : {"ScrollView_jia", "ScrollView_wai"}) {
    if (engine::Node* n = panelPart(root, kLayout, list)) n->setPositionX(tools ? kAway : kShown);
  }
  for (const char* panel : {"Panel_wpz", "Panel_wpy"}) {
    if (engine::Node* n = panelPart(root, kLayout, panel)) n->setPositionX(tools ? kShown : kAway);
  }
  // The party lists' captions go with their lists: the tools' panels carry captions of their own.
  for (const char* caption : {"Text_home", "Text_site"}) {
    if (engine::Node* n = panelPart(root, kLayout, caption)) n->setVisible(!tools);
  }
  // The caption of the tab not in use is dimmed.
  if (engine::Node* n = panelPart(root, kLayout, "Text_1")) n->setOpacity(tools ? 100 : 255);
  if (engine::Node* n = panelPart(root, kLayout, "Text_1_2")) n->setOpacity(tools ? 255 : 100);
  const std::string title = owner.Loadtext(engine::format("TS_didian_%d", state.sites.TS_ID));
  setPanelText(root, kLayout, "Text_d", title + owner.Loadtext(tools ? "TS_gongju" : "TS_renyuan"));
  setPanelText(root, kLayout, "Text_1_0_0_0", owner.Loadtext(tools ? "TS_gongju2" : "TS_renyuan2"));
}

// Hands the edited site to the state. On refusal the panel stays open with its lists intact and
// the tip Panel_4 is moved into view; "zd" in the callback moves it out again.
void TanSuoXuanRenPanel::commit() {
  if (!state.commitSite()) {
    owner.Callsound(2);
    if (engine::Node* tip = panelPart(root, kLayout, "Panel_4")) tip->setPosition(0, 0);
    return;
  }
  // Detach the callback before closing, so that a further touch on the layout cannot commit a
  // second time.
  root->setCallBackFunc(nullptr, nullptr);
  owner.closePanel(this);
  // The first entry stands for the whole party, which relies on the list being packed towards
  // index 0.
  const bool stationed = state.sites.TS_RW_wai[0] >= 0;
  if (stationed) owner.ERR_Text(owner.Loadtext("TanSuo_fenpei"), {360, 640}, 0);
  owner.OpenTanSuo(1);
}

// Dispatches on the name and event code that root holds; the node passed in is not used. The
// branches ahead of the release test react to whatever event code arrives, those after it to a
// release alone. Exact names are tested before the two-letter prefixes.
void TanSuoXuanRenPanel::CallBack_tansuo_xuanren(engine::Node*) {
  const std::string name = root->callbackName;
  const bool released = root->eventCode == kReleased;
  // Moves one character between the lists. Callback names count from 1 and buttons from 0, so
  // number 3 leads to button 2, whose tag is the index in the source list. The id goes into the
  // first -1 of the target.
  const auto moveBetweenLists = [&](std::array<int, kRosterRecords>& from, std::array<int, kRosterRecords>& to,
                                    const char* button) {
    engine::Node* b = panelPart(root, kLayout, engine::format(button, callbackNumber(name) - 1));
    // A button that has no valid tag, or whose entry is already empty, is ignored, so -1 is not
    // moved as if it were a character.
    if (!b || b->getTag() < 0 || b->getTag() >= kRosterRecords || from[b->getTag()] < 0) return;
    *std::find(to.begin(), to.end(), -1) = from[b->getTag()];
    from[b->getTag()] = -1;
    owner.Callsound(15);
    // The lists are put in order before the redraw, since the redraw ties the buttons to list
    // positions.
    state.TSZhengLi();
    redraw();
  };
  if (name == "wen") {
    owner.Openhelp(450, "tansuo");
  } else if (name == "X") {
    owner.OpenUI_Edit(kExplorationPanel, true);
    root->setCallBackFunc(nullptr, nullptr);
    owner.closePanel(this);
  } else if (name == "wupin") {
    showTab(true);
  } else if (name == "renyuan") {
    showTab(false);
  } else if (name == "zd") {
    if (engine::Node* tip = panelPart(root, kLayout, "Panel_4")) tip->setPositionX(kAway);
    owner.Callsound(3);
  } else if (!released) {
    return;
  } else if (name == "ok") {
    commit();
  } else if (name.starts_with("ab")) {
    moveBetweenLists(state.sites.TS_RW_wai, state.sites.TS_RW_jia, "Button_b_%d");
  } else if (name.starts_with("an")) {
    moveBetweenLists(state.sites.TS_RW_jia, state.sites.TS_RW_wai, "Button_a_%d");
  } else if (name.starts_with("zw")) {
    engine::Node* b = panelPart(root, kLayout, engine::format("Button_zwp_%d", callbackNumber(name)));
    // The empty tag has to be tested before 1000 is subtracted, or 8999 would be passed on as a
    // slot.
    if (!b || b->getTag() == kEmptyTool || !state.addPendingTool(b->getTag() - 1000)) return;
    redraw();
    owner.Callsound(15);
    TSWP();
  } else if (name.starts_with("yw")) {
    bool working = false;
    // A refusal has two cases: when the flag comes back set, the player is told the tool cannot be
    // taken back; otherwise the touch passes silently.
    if (state.takeBackPendingTool(callbackNumber(name), &working)) {
      redraw();
      owner.Callsound(15);
      TSWP();
    } else if (working) {
      owner.ERR_Text(owner.Loadtext("TS_nahuierr"), {360, 640}, 0);
      owner.Callsound(28);
    }
  }
}
