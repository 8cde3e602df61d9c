/*
 * Shows the roster list and, for the chosen character, its values, skill texts and level-up page.
 * buildList packs the obtained characters into the buttons and tags each with its character id;
 * select reads that tag, stores the choice in state.roster and redraws the page, with showCosts
 * filling the cost rows. showRecipe, showSkill and levelUp work from what is stored there, so a
 * selection must come before them. CallBack_RenWu turns the layout's callback names into these
 * calls when a touch ends.
 */
#include "home/expeditions/RenWuPanel.h"

#include <algorithm>

#include "catalog/PeopleList.h"
#include "common/MyClass.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "home/HomeState.h"
#include "home/expeditions/ExpeditionOwner.h"
#include "home/expeditions/PanelParts.h"

namespace {

constexpr const char* kLayout = "renwu.csb";
constexpr int kPanelNumber = 12;
constexpr int kReleased = 8;
constexpr int kSlots = 40;
constexpr engine::Color3B kCovered{250, 250, 250};
// Where the word of a level-up rises: below the level-up button, clear of the values it changed.
constexpr engine::Vec2 kRisenAt{360, 170};
constexpr engine::Color3B kShort{200, 0, 0};

// One round takes a second, so the 100000 rounds last for more than a day.
engine::Action* blink(uint8_t high, uint8_t low) {
  return engine::Repeat::create(
      engine::Sequence::create(engine::FadeTo::create(0.5f, high), engine::FadeTo::create(0.5f, low)), 100000);
}

// Level 5 gives +1 and level 9 gives +5; levels up to 4, and level 10, give nothing.
std::string gradeSuffix(int level) {
  return level >= 5 && level <= 9 ? engine::format("+%d", level - 4) : "";
}

void placePicture(engine::Node* holder, const std::string& file) {
  if (!holder) return;
  // Emptied first because selections redraw the same holders again and again; the pictures would
  // otherwise pile up.
  holder->removeAllChildren();
  engine::Sprite* picture = engine::Sprite::create(file);
  picture->setAnchorPoint({0, 0});
  holder->addChild(picture);
}

}  // namespace

RenWuPanel* RenWuPanel::create(ExpeditionOwner& owner, HomeState& state, const std::string& resPath,
                               const std::string& imgPath) {
  return finishPanel(new RenWuPanel(owner, state, resPath, imgPath), [&](RenWuPanel* panel) { return panel->build(); });
}

engine::Node* RenWuPanel::part(const std::string& name) const {
  return panelPart(root, kLayout, name);
}

void RenWuPanel::text(const std::string& name, const std::string& value) const {
  setPanelText(root, kLayout, name, value);
}

bool RenWuPanel::build() {
  root = attachLayout(this, "res/" + resPath + kLayout, &RenWuPanel::CallBack_RenWu);
  if (!root) return false;
  // buildList ends by selecting this slot, so it has to be set first.
  state.roster.RW_SelSlot = 0;
  for (const char* gain : {"Text_x_0_0", "Text_g_0_0"}) {
    if (engine::Node* n = part(gain)) n->runAction(blink(200, 80));
  }
  if (engine::Node* page = part("Panel_xiangqing")) {
    // Stays null when the page is missing, which is why select tests it.
    lvxSprite = engine::Sprite::create("du_img/lvx.png");
    lvxSprite->setAnchorPoint({0, 0});
    lvxSprite->setPosition(261, 837);
    page->addChild(lvxSprite, 9999);
    lvxSprite->runAction(blink(200, 0));
  }
  lvText = dynamic_cast<engine::Text*>(part("Text_lv"));
  if (lvText) lvText->runAction(blink(200, 80));
  buildList();
  return true;
}

void RenWuPanel::buildList() {
  int n = 0;
  for (int k = 0; k < kSlots; ++k) {
    if (engine::Node* b = part(engine::format("Button_b_%d", k))) b->setVisible(false);
  }
  for (int k = 0; k < kRosterCount; ++k) {
    const int i = state.RW_order[k];
    // RW_order gives the sequence. Entries that are out of range or not obtained leave no gap,
    // since n moves on only after a button was filled.
    if (i < 0 || i >= kRosterCount || state.RW_DATA[i].obtained != 1) continue;
    engine::Node* b = part(engine::format("Button_b_%d", n));
    if (!b) continue;
    const RenWuDATA& r = state.RW_DATA[i];
    b->setVisible(true);
    b->setCascadeColorEnabled(true);
    // Drops the portrait, name and marks of the earlier build.
    b->removeAllChildren();
    engine::Node* portrait = portraitWithFrame(i, r.level);
    portrait->setPosition(-5, -5);
    portrait->setScale(1.01f);
    b->addChild(portrait);
    if (state.levelUpMet(i)) {
      engine::Sprite* ready = engine::Sprite::create("du_img/lv_dian.png");
      ready->setAnchorPoint({0, 0});
      ready->setPosition(85, 110);
      b->addChild(ready);
    }
    b->addChild(cellNameLabel(std::string(r.name.data()) + gradeSuffix(r.level)), 1100);
    if ((r.place >= 1 && r.place <= 4) || r.place == 6 || r.place == 7) {
      engine::Sprite* busy = engine::Sprite::create(engine::format("du_img/%srwzt%d.png", imgPath.c_str(), r.place));
      busy->setAnchorPoint({0, 1});
      busy->setPosition(-5, kBusyMarkTop);
      b->addChild(busy);
    }
    // select gets the character from this tag, as a slot number says nothing about whose portrait
    // it holds.
    b->setTag(i);
    ++n;
  }
  // The division is whole: 23 characters give 4 * 153 + 200 = 812, while 19 give 659 and are
  // raised to 800.
  const int height = std::max(n / 5 * 153 + 200, 800);
  if (auto* scroll = dynamic_cast<engine::ScrollView*>(part("ScrollView_wai"))) {
    scroll->setInnerContainerSize({720, static_cast<float>(height + 20)});
  }
  if (engine::Node* inner = part("Panel_2_0")) inner->setPositionY(static_cast<float>(height));
  select(state.roster.RW_SelSlot);
}

void RenWuPanel::select(int slot) {
  engine::Node* b = part(engine::format("Button_b_%d", slot));
  // A slot without a button, or with a tag that is no character, keeps the earlier choice.
  if (!b || b->getTag() < 0 || b->getTag() >= kRosterCount) return;
  const int i = b->getTag();
  state.roster.RW_SelID = i;
  state.roster.RW_SelSlot = slot;
  const RenWuDATA& r = state.RW_DATA[i];
  const int level = r.level;
  // Catalog keys join character and level: index 4 at level 3 is 5 + 300 = 305, and its next level
  // is 405.
  const std::unique_ptr<People> c = PeopleList::getPeopleByName(i + 1 + 100 * level);
  const std::unique_ptr<People> x = PeopleList::getPeopleByName(i + 1 + 100 * (level + 1));
  const std::string name = r.name.data();
  text("Text_name", name + gradeSuffix(level));
  text("Text_n", r.description);
  text("Text_x", engine::format("%d", static_cast<int>(c->maxBlood)));
  text("Text_g", engine::format("%d", c->attack));
  // The number shown falls as c->speed grows: 1000 gives 3, 1500 gives 2. Zero is shown as 0,
  // which avoids the division.
  const std::string speed = engine::format("%d", c->speed != 0 ? 3000 / c->speed : 0);
  text("Text_s", speed);
  text("Text_b", engine::format("%d", c->dodge));
  text("Text_sl", engine::format("%d", c->foodPerMeal));
  text("Text_fz", engine::format("%d", c->carryWeight));
  placePicture(part("Node_xing"), engine::format("du_img/xing%d.png", levelFrame(level)));
  const int skill = PeopleList::getPeopleByName3(i + 1).mainSkill.id;
  text("Text_jn", owner.stringText(engine::format("skill_id_%d", skill)));
  text("Text_tf", owner.stringText(engine::format("skill_id_%d_tfm", skill)));
  placePicture(part("Node_k1"), engine::format("du_img/%sys%d.png", resPath.c_str(), c->restraintType2));
  placePicture(part("Node_k2"), engine::format("du_img/gg%d.png", c->restraintType3));
  placePicture(part("Node_k3"), engine::format("du_img/%syc%d.png", resPath.c_str(), c->restraintType4));

  text("Text_name2", name);
  text("Text_x_0", engine::format("%d", static_cast<int>(c->maxBlood)));
  text("Text_g_0", engine::format("%d", c->attack));
  text("Text_s_0", speed);
  text("Text_b_0", engine::format("%d", c->dodge));
  const auto gain = [&](const char* base, const char* gainName, int value, float y) {
    auto* shown = dynamic_cast<engine::Text*>(part(gainName));
    if (!shown) return;
    shown->setString(engine::format("+%d", value));
    const engine::Node* beside = part(base);
    // Sits to the right of the value, at its width plus 343, so the base text must already hold
    // the new number when this runs.
    shown->setPosition((beside ? beside->getContentSize().width : 0) + 343, y);
    shown->setVisible(level < 10);
  };
  gain("Text_x_0", "Text_x_0_0", static_cast<int>(x->maxBlood - c->maxBlood), 780);
  gain("Text_g_0", "Text_g_0_0", x->attack - c->attack, 738);
  if (engine::Node* holder = part("Node_4")) {
    // Also clears the flashes that levelUp left in this holder.
    holder->removeAllChildren();
    engine::Node* portrait = portraitWithFrame(i, level);
    portrait->setPosition(-5, -5);
    portrait->setScale(1.01f);
    holder->addChild(portrait);
  }
  placePicture(part("Node_7"), engine::format("du_img/x%d.png", levelFrame(level)));
  // Levels 0 to 3 and 9 show the arrow, 4 to 8 the text: level 4 reads +1, the suffix gained at
  // level 5. At level 10 both are hidden.
  const bool arrow = level <= 3 || level >= 9;
  if (lvText) {
    lvText->setVisible(!arrow);
    lvText->setString(engine::format("+%d", level - 3));
  }
  if (lvxSprite) {
    lvxSprite->setVisible(arrow && level < 10);
    // Level 2 gives x = 258 + 72 = 330, level 9 gives 402.
    lvxSprite->setPosition(static_cast<float>(258 + 36 * (level == 9 ? 4 : std::min(level, 4))), 837);
  }
  showCosts(i);
  if (engine::Node* ready = part("lv_dian")) ready->setVisible(level <= 9 && state.levelUpMet(i));
  if (engine::Node* frame = part("kuang")) {
    // Five slots make a row: slot 7 is column 2 of row 1, counted from zero, at x 263 and y 1079.
    frame->setPosition(static_cast<float>(slot % 5 * 131 + 1), static_cast<float>(1232 - slot / 5 * 153));
  }
}

void RenWuPanel::showCosts(int c) {
  const int level = state.RW_DATA[c].level;
  const HomeState::LevelUpCost cost = state.levelUpCost(c);
  // showRecipe later looks up the tapped place in these ids.
  if (level < 10) state.roster.RW_LvCostID = cost.ids;
  for (int p = 0; p < 3; ++p) {
    const int id = cost.ids[p];
    engine::Node* holder = part(engine::format("Node_p%d", p));
    auto* name = dynamic_cast<engine::Text*>(part(engine::format("Text_wp_n%d", p)));
    auto* amount = dynamic_cast<engine::Text*>(part(engine::format("Text_wp_s%d", p)));
    // An unused cost place, or a character at level 10, blanks the row so that nothing of the
    // earlier selection remains.
    if (level >= 10 || id < 0 || id >= kHomeItemRows) {
      if (holder) holder->removeAllChildren();
      if (name) name->setString("");
      if (amount) amount->setString("");
      continue;
    }
    placePicture(holder, "prop/" + state.WP_DATA[id].key + ".png");
    if (name) name->setString(state.WP_DATA[id].name);
    if (!amount) continue;
    amount->setString(engine::format("%d", cost.amounts[p]));
    // Ends the tint loop of an earlier short amount, which would go on changing the colour set
    // below.
    amount->stopAllActions();
    if (state.levelUpCovers(cost, p)) {
      amount->setColor(kCovered);
    } else {
      amount->setColor(kShort);
      amount->runAction(engine::RepeatForever::create(engine::Sequence::create(
          engine::TintTo::create(0.3f, kShort.r, kShort.g, kShort.b), engine::TintTo::create(0.3f, 255, 255, 255))));
    }
  }
}

void RenWuPanel::showRecipe(int place) {
  engine::Node* popup = part("Panel_2");
  if (!popup) return;
  // Hidden until a recipe draws a cell, so an item that no recipe makes shows no popup.
  popup->setVisible(false);
  if (place < 0 || place > 2 || state.roster.RW_LvCostID[place] == -1) return;
  const int product = state.roster.RW_LvCostID[place];
  owner.Callsound(2);
  // Starts transparent and 20 points low, so that it fades in while rising to 245.
  popup->setOpacity(0);
  popup->setPositionY(225);
  popup->runAction(engine::Spawn::create(engine::FadeIn::create(0.2f), engine::MoveTo::create(0.2f, {57, 245})));
  if (engine::Node* pointer = part("renwu_jian_1")) pointer->setPositionX(static_cast<float>(100 * place + 90));
  // Every workshop recipe of the item, locked or not, so that the player sees what makes it; a later
  // row of the same product replaces what an earlier one drew.
  for (const auto& recipe : state.workshop.ZZ_list) {
    if (recipe.product != product) continue;
    for (int k = 0; k < 4; ++k) {
      engine::Node* cell = part(engine::format("cl_%d", k));
      if (!cell) continue;
      // Emptied before the material is checked, so a recipe with fewer materials leaves no icon of
      // an earlier one.
      cell->removeAllChildren();
      popup->setVisible(true);
      const int material = recipe.materials[k].id;
      if (material < 0 || material >= kHomeItemRows) continue;
      const int needed = static_cast<int>(recipe.materials[k].amount);
      engine::Sprite* icon = engine::Sprite::create("prop/" + state.WP_DATA[material].key + ".png");
      icon->setAnchorPoint({0, 0});
      icon->setPosition(5, 5);
      cell->addChild(icon, 10);
      engine::Text* label = panelLabel(state.WP_DATA[material].name, 18, {5, 10}, {182, 167, 148});
      label->setAnchorPoint({0, 0.5f});
      label->setOpacity(200);
      cell->addChild(label, 1100);
      const int held = static_cast<int>(state.count(material));
      engine::Text* counts = panelLabel(engine::format("%d/%d", held, needed), 20, {46, -20},
                                        held < needed ? engine::Color3B{255, 138, 0} : engine::Color3B{182, 167, 148});
      counts->setOpacity(200);
      cell->addChild(counts, 1100);
    }
  }
}

// Skill 7 as a talent reads skill_id_7_tfm, skill_id_7_tfx and skill_id_7_tfx_1; otherwise
// skill_id_7, skill_id_7_ms and skill_id_7_xms. The popup is moved into view, and the X_X callback
// moves it out again.
void RenWuPanel::showSkill(bool talent) {
  owner.Callsound(2);
  if (engine::Node* popup = part("Panel_1")) popup->setPosition(0, 0);
  const int skill = PeopleList::getPeopleByName3(state.roster.RW_SelID + 1).mainSkill.id;
  const auto entry = [&](const char* suffix) {
    return owner.stringText(engine::format("skill_id_%d", skill) + suffix);
  };
  text("Text_ming", talent ? entry("_tfm") + owner.Loadtext("RW_text2") : entry("") + owner.Loadtext("RW_text1"));
  text("Text_jianjie", entry(talent ? "_tfx" : "_ms"));
  text("Text_xiangqing", entry(talent ? "_tfx_1" : "_xms"));
}

void RenWuPanel::levelUp() {
  if (engine::Node* popup = part("Panel_2")) popup->setVisible(false);
  const int i = state.roster.RW_SelID;
  // Read before levelUp changes the level, so that the sparks below mark the places just paid for.
  const HomeState::LevelUpCost cost = state.levelUpCost(i);
  switch (state.levelUp(i)) {
    case HomeState::LevelUp::AtMaximum:
      owner.ERR_Text(owner.Loadtext("ERR_5"), {360, 640}, 0);
      owner.Callsound(28);
      return;
    case HomeState::LevelUp::Short:
      owner.ERR_Text(owner.Loadtext("ERR_6"), {360, 640}, 0);
      owner.Callsound(28);
      return;
    case HomeState::LevelUp::Raised:
      break;
  }
  owner.Callsound(26);
  // The page only changes its numbers: a word says the grade was gained.
  owner.ERR_Text(std::string(state.RW_DATA[i].name.data()) + " " + owner.Loadtext("RW_shengji_ok"), kRisenAt, 0);
  owner.addChengJiu(14, 1);
  engine::Node* page = part("Panel_xiangqing");
  for (int j = 0; j < 3; ++j) {
    if (cost.ids[j] == -1 || !page) continue;
    if (engine::ParticleSystem* sparks = engine::ParticleSystem::create("du_img/juling1.plist")) {
      sparks->setPosition(static_cast<float>(100 * j + 156), 561);
      sparks->setPositionType(engine::ParticleSystem::PositionType::Free);
      page->addChild(sparks, 1);
    }
  }
  // Redraws values, costs and Node_4, and has to come before the flashes are added there, since it
  // empties that holder. The list keeps its old frame and name until ZX calls buildList.
  select(state.roster.RW_SelSlot);
  if (engine::Node* holder = part("Node_4")) {
    // Ten copies start 0.05 seconds apart, the last after 0.45, and are done by 1.25. With
    // additive blending a copy tinted to black adds nothing, so it vanishes from sight though it
    // stays a child until the next selection.
    for (int k = 0; k < 10; ++k) {
      engine::Sprite* flash = engine::Sprite::create(engine::format("battle/people_img/people_img_%d.png", i + 1));
      flash->setAnchorPoint({0.5f, 0});
      flash->setPosition(50, -5);
      flash->setScale(1.01f);
      flash->setBlendFunc(engine::BlendFunc::ADDITIVE);
      holder->addChild(flash);
      flash->runAction(
          engine::Sequence::create(engine::DelayTime::create(0.05f * k), engine::ScaleTo::create(0.8f, 1.2f)));
      flash->runAction(
          engine::Sequence::create(engine::DelayTime::create(0.05f * k), engine::TintTo::create(0.8f, 0, 0, 0)));
    }
  }
}

void RenWuPanel::CallBack_RenWu(engine::Node*) {
  const std::string name = root->callbackName;
  // Every action here runs once a tap: at the touch's end.
  if (root->eventCode != kReleased) return;
  if (name.starts_with("ab")) {
    owner.Callsound(25);
    // Names count from 1 and slots from 0: ab1 is slot 0.
    select(callbackNumber(name) - 1);
  } else if (name == "wen") {
    owner.Openhelp(600, "renwu");
  } else if (name.starts_with("wa")) {
    // Here the number is the cost place itself, 0 to 2; showRecipe turns others away.
    showRecipe(callbackNumber(name));
  } else if (name == "openup") {
    if (engine::Node* page = part("Panel_xiangqing")) page->setPosition(0, 0);
    if (engine::Node* popup = part("Panel_2")) popup->setVisible(false);
    owner.Callsound(2);
  } else if (name == "jn" || name == "tf") {
    showSkill(name == "tf");
  } else if (name == "X_X") {
    if (engine::Node* popup = part("Panel_1")) popup->setPosition(2000, 0);
    owner.Callsound(3);
  } else if (name == "upok") {
    levelUp();
  } else if (name == "ZX") {
    // Moved aside, not hidden. The list is rebuilt because a level-up may have changed frames,
    // names and ready marks.
    if (engine::Node* page = part("Panel_xiangqing")) page->setPosition(-2000, 0);
    buildList();
    owner.Callsound(3);
  } else if (name == "X") {
    // Detached before closing, so that no further touch calls into a panel that is going away.
    root->setCallBackFunc(nullptr, nullptr);
    owner.closePanel(this);
    owner.OpenUI_Edit(kPanelNumber, false);
  }
}
