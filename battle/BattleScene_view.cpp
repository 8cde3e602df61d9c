/*
 * Builds the battle screen and keeps it in line with the battle state. initView lays out the
 * background, controls, party cards and monster panel once; refresh then copies the state's values
 * into those nodes and must not run before them. Bars and numbers of the party sit in vectors
 * filled in slot order, while other nodes are found again by names made from a member's id.
 * Changes there need the same name or order on both sides. The refresh helpers mostly touch what
 * differs, so that running animations are not restarted.
 */
#include "battle/BattleSave.h"
#include "battle/BattleScene.h"
#include "battle/BattleTables.h"
#include "catalog/Divisors.h"
#include "catalog/PeopleList.h"
#include "common/FitWidth.h"
#include "common/GameFonts.h"
#include "common/UploadUserdata.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/figure/Figure.h"
#include "engine/figure/FigureDataManager.h"
#include "engine/render/Label.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressActions.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

using namespace engine;

namespace {

constexpr const char* kFigureFolder = "battle/monster_action/";
// The auto-skill switch's name stands at x 108 between the lit knob (to x 32) and the switch's
// frame, whose rim begins at x 172, with a margin of 4.
constexpr float kAutoSkillNameWidth = 2 * (168 - 108);

// Three columns 229 apart in two rows: slot 4 has column 1 of the lower row and gives (407, 119).
// A slot past 5 would land on the lower row again, so initView stops at six cards.
Vec2 slotBase(size_t slot) {
  return Vec2(178 + 229 * static_cast<float>(slot % 3), slot < 3 ? 295 : 119);
}

Sprite* picture(const std::string& file, Vec2 position) {
  Sprite* sprite = Sprite::create(file);
  sprite->setPosition(position);
  return sprite;
}

Label* gameLabel(const std::string& text, float size) {
  return Label::createWithTTF(text, UploadUserdata::getInstance()->getFontname(), size);
}

// Key x with suffix 0.png gives battle/monster_action/x/x0.png: the key is both the folder and the
// start of the file name.
std::string figureFile(const std::string& key, const char* suffix) {
  return kFigureFolder + key + "/" + key + suffix;
}

}  // namespace

// Needs state.currentMonster and the party to be set. The final order matters: refresh uses the
// labels, bars and sprites made above it, and the tour comes last, over a screen that already
// shows the state.
void BattleScene::initView() {
  Yin_xiao(1);
  Sprite* top = picture("battle/dingbu.png", Vec2(0, 1280));
  top->setAnchorPoint(Vec2(0, 1));
  rootNode->addChild(top, 6);
  battle_bg_size();
  Sprite* bottom = picture("battle/bg.png", Vec2(0, 0));
  bottom->setAnchorPoint(Vec2(0, 0));
  rootNode->addChild(bottom, 3);

  powerLabel = Label::createWithTTF(format("%d/20", state.power), kFigureFont, 18);
  powerLabel->setPosition(95, 395);
  powerLabel->setColor({184, 235, 255});
  rootNode->addChild(powerLabel, 3);

  // Both positions of the toggle use the same picture. What tells them apart on screen are the two
  // knob sprites below, of which one has opacity 0.
  auto toggleItem = [] {
    return MenuItemSprite::create(Sprite::create("battle/zidongtiao.png"), Sprite::create("battle/zidongtiao.png"));
  };
  autoSkillToggle = MenuItemToggle::createWithCallback([this](Ref* sender) { automaticButtonCallback(sender); },
                                                       {toggleItem(), toggleItem()});
  autoSkillToggle->setAnchorPoint(Vec2(0, 0.5f));
  autoSkillToggle->setPosition(0, 500);
  Sprite* autoOff = picture("battle/automatic.png", Vec2(80, 500));
  autoOff->setAnchorPoint(Vec2(0, 0.5f));
  rootNode->addChild(autoOff, 100, "auto_skill");
  Sprite* autoOn = picture("battle/cancel_automatic.png", Vec2(-28, 500));
  autoOn->setAnchorPoint(Vec2(0, 0.5f));
  autoOn->setOpacity(0);
  rootNode->addChild(autoOn, 100, "auto_skill_cancel");
  // One frame per card, shown together while automatic skills are on; refreshAutoSkill finds them
  // again by member id.
  for (size_t s = 0; s < state.party.size() && s < 6; ++s) {
    Sprite* frame =
        picture("battle/nei.png", Vec2(178 + 230 * static_cast<float>(s % 3), slotBase(s).y) + Vec2(-48, -10));
    rootNode->addChild(frame, 9, format("people_automatic_sprite_1_%d", state.party[s]->id));
    frame->setVisible(state.autoSkillMemberPresent);
  }
  if (state.autoSkillMemberPresent) {
    autoSkillToggle->setSelectedIndex(1);
    autoOn->setOpacity(255);
    autoOff->setOpacity(0);
  }

  // An unseen tap area over the battlefield: the picture has opacity 0 and merely lends its size,
  // enlarged four times.
  MenuItemImage* attackArea = MenuItemImage::create("battle/automatic.png", "battle/automatic.png",
                                                    [this](Ref* sender) { gongjiButtonCallback(sender); });
  attackArea->setOpacity(0);
  attackArea->setScale(4);
  attackArea->setPosition(360, 780);
  MenuItemImage* autoAttack = MenuItemImage::create("battle/zidonggongji.png", "battle/zidonggongji.png",
                                                    [this](Ref* sender) { ZiDongGongJiCallback(sender); });
  autoAttack->setAnchorPoint(Vec2(1, 0.5f));
  autoAttack->setPosition(720, 500);
  // This sprite and the next are the two faces of the auto-attack switch. refresh shows one or the
  // other by state.ziDongGongJi; the menu item takes the taps.
  ziDongGongJiSprite = picture("battle/zidonggongji_an.png", Vec2(602, 500));
  rootNode->addChild(ziDongGongJiSprite, 100);
  cancelAutomaticSprite = picture("battle/cancel_automatic.png", Vec2(693, 500));
  rootNode->addChild(cancelAutomaticSprite, 100);
  MenuItemImage* escape = MenuItemImage::create("battle/escape.png", "battle/escape.png",
                                                [this](Ref* sender) { escapeButtonCallback(sender); });
  escape->setPosition(360, 416);
  escape->setAnchorPoint(Vec2(0.5f, 0));
  escape->setName(kEscapeButton);
  controlMenu = Menu::create({attackArea, autoSkillToggle, escape, autoAttack});
  controlMenu->setAnchorPoint(Vec2(0, 0));
  controlMenu->setPosition(0, 0);
  rootNode->addChild(controlMenu, 99);
  // Same place and anchor as the escape button and one z above its menu, so the bar fills over the
  // button.
  escapeBar = ProgressTimer::createLeftToRightBar("battle/escape_ps_bg.png", 0, Vec2(360, 416));
  escapeBar->setAnchorPoint(Vec2(0.5f, 0));
  rootNode->addChild(escapeBar, 100);
  // Both are built even when escape is impossible, so refresh can set the bar without asking
  // whether it exists.
  if (state.currentMonster->escapable == 0) {
    escape->setVisible(false);
    escapeBar->setVisible(false);
  }

  std::vector<MenuItem*> skillAreas;
  for (size_t s = 0; s < state.party.size() && s < 6; ++s) {
    buildCard(s);
    const Vec2 p = slotBase(s) + Vec2(-48, -10);
    MenuItemImage* area = MenuItemImage::create("battle/skill_button.png", "battle/skill_button.png",
                                                [this](Ref* sender) { menuSkillCallback(sender); });
    area->setPosition(p);
    area->setScale(209, 156);
    // The tag carries the slot to the shared callback: the first card has 100, the third 300.
    area->setTag(100 * static_cast<int>(s + 1));
    skillAreas.push_back(area);
  }
  Menu* skillMenu = Menu::createWithArray(skillAreas);
  skillMenu->setPosition(0, 0);
  rootNode->addChild(skillMenu, 8, "skill_menu");
  buildMonsterPanel();
  if (state.currentMonster->id == 180) The_burning_plant();
  refresh();
  if (tutorialDue()) Combat_New_guide();
}

// Layers the effects around the monster figure, which stands at z 2: one fire behind it at 1, the
// other in front at 3.
void BattleScene::The_burning_plant() {
  struct Effect {
    const char* file;
    Vec2 position;
    int z;
    const char* name;
  };
  constexpr const char* kFolder = "qzr_donghua/new_combat/NewParticle/Plist2/";
  const Effect effects[] = {
      {"fire_001.plist", {360, 640}, 1, "The_burning_plant_1"},
      {"fire_002.plist", {360, 540}, 3, "The_burning_plant_2"},
      {"smoke_002.plist", {360, 540}, 2, "The_burning_plant_3"},
  };
  for (const Effect& e : effects) {
    ParticleSystem* effect = ParticleSystem::create(std::string(kFolder) + e.file);
    // A particle file that cannot be loaded costs that effect alone; the others still appear.
    if (!effect) continue;
    // Overrides the duration from the file: -1 keeps the effect running without an end.
    effect->setDuration(-1);
    effect->setAutoRemoveOnFinish(true);
    effect->setPosition(e.position);
    rootNode->addChild(effect, e.z, e.name);
  }
}

void BattleScene::battle_bg_size() {
  const std::string map = BattleSave::currentMapName();
  std::string file = "battle/" + map + ".jpg";
  // The map named home, and an empty map name, have no battle picture of their own here and use
  // map5.
  if (file == "battle/home.jpg" || file == "battle/.jpg") file = "battle/map5.jpg";
  battleBackground = Sprite::create(file);
  Sprite* overlay = picture("battle/touminghei.png", Vec2(360, 1280));
  overlay->setAnchorPoint(Vec2(0.5f, 1));
  rootNode->addChild(overlay, 3);
  const BackgroundPlacement placement = backgroundPlacement(state.currentMonster->id);
  // Without a placement for this monster the picture keeps the position, scale and opacity it was
  // created with.
  if (placement.found) {
    battleBackground->setPosition(360, placement.y);
    battleBackground->setScale(placement.scale);
    battleBackground->setOpacity(placement.opacity);
  }
  rootNode->addChild(battleBackground, 0);
}

// Must be called in slot order, since each call appends to the vectors that refresh reads by slot.
// For slot 0, b is (178, 295) and the card's centre p is (130, 285).
void BattleScene::buildCard(size_t slot) {
  People& m = *state.party[slot];
  const Vec2 b = slotBase(slot);
  const Vec2 p = b + Vec2(-48, -10);
  const std::string id = std::to_string(m.id);
  // The screen has one auto-skill name, built along with the first card. It starts with that
  // member's catalogue skill, and refreshAutoSkill changes it to the main skill of the member
  // chosen for automatic use.
  if (slot == 0) {
    const SkillId catalogueSkill = PeopleList::getPeopleByName(m.id)->mainSkill.id;
    autoSkillNameLabel = gameLabel(text(format("skill_id_%d", catalogueSkill)), 24);
    autoSkillNameLabel->setPosition(108, 500);
    fitWidthWithin(autoSkillNameLabel, kAutoSkillNameWidth);
    autoSkillNameLabel->setColor({240, 132, 0});
    rootNode->addChild(autoSkillNameLabel, 100, format("people_skill_name_label_1_%d", 100));
  }
  rootNode->addChild(picture("battle/renwubj.png", p), 3);
  // A transparent layer as large as the screen, so its children use the same coordinates as the
  // root node. Opacity cascades, which lets refresh dim the portrait, cost and skill name in one
  // call; the bars and the blood number hang on the root node and stay bright.
  Node* card = Node::create();
  card->setContentSize(Size(720, 1280));
  card->setAnchorPoint(Vec2(0, 0));
  card->setCascadeOpacityEnabled(true);
  rootNode->addChild(card, 3, "people_node_" + id);
  // The skill effects and the buff icons are placed by this point.
  m.battlePos = p;
  Sprite* portrait =
      picture(format("battle/people_img/people_img_%d.png", peopleCharacter(m.id)), p + Vec2(59.5f, 20.5f));
  portrait->setScale(0.75f);
  portrait->setBlendFunc(BlendFunc::ADDITIVE);
  card->addChild(portrait, 2, "people_touxiang_" + id);
  Sprite* costBlock = picture("battle/nengliangkuai.png", b + Vec2(-126, 40));
  card->addChild(costBlock, 3, "people_skill_consume_" + id);
  Label* cost = gameLabel(format("%d", m.mainSkill.cost), 18);
  cost->setPosition(costBlock->getPosition());
  card->addChild(cost, 9);
  Label* skillName = gameLabel(text(format("skill_id_%d", m.mainSkill.id)), 22);
  skillName->setAnchorPoint(Vec2(0, 0.5f));
  skillName->setPosition(b + Vec2(-96, 40));
  skillName->setColor({96, 147, 158});
  card->addChild(skillName, 2, "people_skill_name_label_" + id);
  ProgressTimer* gauge = ProgressTimer::createLeftToRightBar("battle/attack_ps.png", 0, p + Vec2(-35, 5));
  gauge->setOpacity(76);
  rootNode->addChild(gauge, 21, "people_attack_ps_" + id);
  peopleGauges.push_back(gauge);
  ProgressTimer* blood = ProgressTimer::createLeftToRightBar("battle/blood_ps.png", 100, b + Vec2(-47, -43));
  blood->setTag(9999 + static_cast<int>(slot + 1));
  rootNode->addChild(blood, 21, "people_blood_ps_" + id);
  peopleBloodBars.push_back(blood);
  // Lies one z below the blood bar at the same place, so it can be seen just while it lags behind
  // a loss.
  ProgressTimer* trail = ProgressTimer::createLeftToRightBar("battle/blood_ps2.png", 100, b + Vec2(-47, -43));
  rootNode->addChild(trail, 20);
  peopleBloodTrails.push_back(trail);
  // Marks a member whose maximum is below the catalogue's. refresh measures the bar against the
  // catalogue value, so such a member's bar stops short even at full blood.
  if (m.maxBlood < state.catalogueMaxBlood(m.id)) {
    rootNode->addChild(picture("battle/banxue_blood_bg.png", blood->getPosition()), 4);
  }
  Label* number = Label::createWithTTF(format("%d", m.blood), kFigureFont, 18);
  number->setAnchorPoint(Vec2(0, 0.5f));
  number->setPosition(b + Vec2(-149, -43));
  number->setTextColor({255, 200, 200, 120});
  rootNode->addChild(number, 21);
  peopleBloodLabels.push_back(number);
  // Hidden until refreshAutoSkill finds this member to be the automatic one.
  Sprite* marker = picture("battle/people_automatic.png", p);
  marker->setVisible(false);
  rootNode->addChild(marker, 9, "people_automatic_sprite_" + id);
  Label* dead = gameLabel(text("zhandoubuneng"), 28);
  dead->setPosition(p);
  dead->setVisible(false);
  card->addChild(dead, 20, "people_dead_" + id);
}

// The blood bar at z 9, its trail at 8 and the background at 7 share one position, so the trail
// shows where the blood bar has already shrunk.
void BattleScene::buildMonsterPanel() {
  Monster& m = *state.currentMonster;
  monsterGauge = ProgressTimer::createLeftToRightBar("battle/monster_attack_ps.png", 0, Vec2(360, 1130));
  rootNode->addChild(monsterGauge, 8);
  rootNode->addChild(picture("battle/monster_attack_ps_bg.png", monsterGauge->getPosition()), 7);
  const Vec2 bar(360, 1150);
  monsterBloodBar = ProgressTimer::createLeftToRightBar("battle/monster_blood_ps.png", 100, bar);
  rootNode->addChild(monsterBloodBar, 9, "monster_blood_ps");
  monsterBloodDelayBar = ProgressTimer::createLeftToRightBar("battle/monster_blood_pds.png", 100, bar);
  rootNode->addChild(monsterBloodDelayBar, 8, "monster_blood_pds");
  rootNode->addChild(picture("battle/monster_blood_ps_bg.png", bar), 7);
  monsterBloodLabel = Label::createWithTTF(format("%d/%d", m.blood, m.maxBlood), kFigureFont, 18);
  monsterBloodLabel->setTextColor({255, 200, 200, 180});
  monsterBloodLabel->setPosition(bar + Vec2(0, -1));
  // For monster 919 the bar is still shown, but not the figures.
  monsterBloodLabel->setVisible(m.id != 919);
  rootNode->addChild(monsterBloodLabel, 9);
  monsterNameLabel = Label::createWithTTF(text(format("monster_name_%d", m.id)),
                                          UploadUserdata::getInstance()->getFontname(), 32, {}, TextHAlignment::Center);
  monsterNameLabel->setMaxLineWidth(720);
  monsterNameLabel->setPosition(bar + Vec2(0, 40));
  monsterNameLabel->enableOutline({0, 0, 0, 255});
  monsterNameLabel->setTextColor(monsterNameColour(m.id));
  rootNode->addChild(monsterNameLabel, 9);
  // Measured after the name is set, because the type stands to its right: a name 200 wide gives
  // 100, and the type is centred at x 360 + 150 = 510.
  const int halfWidth = static_cast<int>(monsterNameLabel->getContentSize().width) / 2;
  Label* type = gameLabel("[" + text(format("monster_type_%d", m.type)) + "]", 20);
  type->setColor({200, 100, 20});
  type->setPosition(bar + Vec2(static_cast<float>(halfWidth + 50), 40));
  rootNode->addChild(type, 9);
  buildMonsterFigure(m, true);
  monsterDescLabel = gameLabel(text(format("monster_miaoshu_%d", m.id)), 18);
  monsterDescLabel->setAnchorPoint(Vec2(0, 0.5f));
  monsterDescLabel->setPosition(65, 1255);
  rootNode->addChild(monsterDescLabel, 6);
  // Covers the screen from the origin, so icons in it use root coordinates. refreshBuffIcons
  // empties it on each refresh, so nothing else should be attached here.
  monsterBuffNode = Node::create();
  monsterBuffNode->setContentSize(Size(720, 1280));
  monsterBuffNode->setAnchorPoint(Vec2(0, 0));
  rootNode->addChild(monsterBuffNode, 2, "monster_buff_node");
}

// With visible false the figure is in place but at opacity 0, for a caller that brings it in
// later. The files are registered first because Figure::create looks the figure up by key.
void BattleScene::buildMonsterFigure(Monster& m, bool visible) {
  const std::string& key = m.animKey;
  FigureDataManager::getInstance()->addFigureFileInfo(figureFile(key, "0.png"), figureFile(key, "0.plist"),
                                                      figureFile(key, ".ExportJson"));
  // A tint of all zeros counts as not set; used as it is, it would paint the figure black. The
  // white is written back into the monster.
  if (m.tint.r == 0 && m.tint.g == 0 && m.tint.b == 0) m.tint = {255, 255, 255};
  Figure* figure = Figure::create(key);
  if (!figure) {
    logOnce(LogLevel::Warning, "battle_figure_" + key, "battle: no figure %s", key.c_str());
    // Users of monsterArmature have to expect null after a figure could not be created.
    monsterArmature = nullptr;
    return;
  }
  figure->setPosition(m.picOffset);
  figure->setScale(m.scale);
  figure->setColor(m.tint);
  figure->getAnimation()->play(std::to_string(m.idleAnim));
  if (m.id == 31) figure->setOpacity(200);
  // Comes after the opacity for monster 31, so that a hidden figure is hidden for that monster
  // too.
  if (!visible) figure->setOpacity(0);
  // The previous figure goes before the new one takes its name, leaving a single node called
  // monster_action.
  rootNode->removeChildByName("monster_action");
  rootNode->addChild(figure, 2, "monster_action");
  monsterArmature = figure;
}

// Shows the running number of the monster and then advances it: with index 2 of 5 the tip reads
// (2/5) and the index becomes 3. A second call for the same monster would count it twice. The two
// copies lie on each other and vanish after 1.3 s.
void BattleScene::Lxyudi_tishi(int total) {
  const std::string tip = format("%s(%d/%d)", text("continuous_0").c_str(), state.monsterIndex, total);
  for (int copy = 0; copy < 2; ++copy) {
    Label* label = gameLabel(tip, 26);
    label->setDimensions(400, 140);
    label->setPosition(450, 750);
    label->setTextColor({255, 255, 255, 255});
    label->setOpacity(0);
    label->setScale(5);
    rootNode->addChild(label, 15);
    label->runAction(Sequence::create(FadeTo::create(0, 255), ScaleTo::create(0.2f, 1.3f), DelayTime::create(0.8f),
                                      FadeTo::create(0.3f, 0), RemoveSelf::create()));
  }
  state.monsterIndex += 1;
}

// Brings the whole screen up to the state. Members beyond the built cards are left out by the
// check against peopleGauges.
void BattleScene::refresh() {
  for (size_t s = 0; s < state.party.size() && s < peopleGauges.size(); ++s) {
    const People& p = *state.party[s];
    // A gauge of 1 is full; anything above it is drawn as 100 percent.
    peopleGauges[s]->setPercentage(std::min(p.gauge, 1.0f) * 100);
    const bool blinking = state.waitingBlink[s];
    // Acts on a change of the flag alone. Restarting the tint on every refresh would hold it near
    // its first colour; resetting to white clears a tint stopped half way.
    if (blinking != gaugeBlinking[s]) {
      peopleGauges[s]->stopAllActions();
      peopleGauges[s]->setColor({255, 255, 255});
      if (blinking) {
        peopleGauges[s]->runAction(RepeatForever::create(
            Sequence::create(TintTo::create(0.3f, 255, 0, 0), TintTo::create(0.3f, 255, 255, 255))));
      }
      gaugeBlinking[s] = blinking;
    }
    // The lower limit of 1 prevents a division by zero. A member with 50 blood and a catalogue
    // maximum of 200 shows 25 percent.
    const float percent = static_cast<float>(p.blood) * 100 / std::max(state.catalogueMaxBlood(p.id), 1.0f);
    peopleBloodBars[s]->setPercentage(percent);
    followTrail(peopleBloodTrails[s], percent, bloodBarSync);
    peopleBloodLabels[s]->setString(format("%d", p.blood));
    Node* card = rootNode->getChildByName("people_node_" + std::to_string(p.id));
    if (card) {
      card->setOpacity(state.deadLabelShown[s] ? 100 : 255);
      if (Node* dead = card->getChildByName("people_dead_" + std::to_string(p.id))) {
        dead->setVisible(state.deadLabelShown[s]);
      }
    }
  }
  const Monster& m = *state.currentMonster;
  const int maxBlood = std::max(m.current.maxBlood, 1);
  monsterGauge->setPercentage(std::min(m.gauge, 1.0f) * 100);
  monsterBloodLabel->setString(format("%d/%d", m.blood, m.current.maxBlood));
  // Whole-number division drops the fraction: 1 of 300 gives 0, so the bar is empty while the
  // label still reads 1/300.
  const float percent = static_cast<float>(m.blood * 100 / maxBlood);
  monsterBloodBar->setPercentage(percent);
  followTrail(monsterBloodDelayBar, percent, bloodBarSync);
  // A request to snap holds for one refresh; it is cleared here, after the party's trails and the
  // monster's have used it.
  bloodBarSync = false;
  // The first test also guards the division. When either count is 0 the bar keeps its last value.
  if (state.escapeNeedFrames > 0 && state.escapeFrames > 0) {
    escapeBar->setPercentage(std::min(100, state.escapeFrames * 100 / state.escapeNeedFrames));
  }
  powerLabel->setString(format("%d/20", state.power));
  ziDongGongJiSprite->setVisible(!state.ziDongGongJi);
  cancelAutomaticSprite->setVisible(state.ziDongGongJi);
  if (aimParticle) aimParticle->setVisible(state.aimShown);
  refreshPower();
  refreshAutoSkill();
  refreshBuffIcons();
}

// Lets the pale bar run after the real one. A snap sets it at once and also stores the tag, so the
// next call with the same percentage starts no run.
void BattleScene::followTrail(ProgressTimer* trail, float percent, bool snap) {
  if (snap) {
    trail->stopAllActions();
    trail->setPercentage(percent);
    trail->setTag(static_cast<int>(percent * 100));
    return;
  }
  // The tag keeps the percentage the trail runs to, so a new change restarts it only once.
  const int target = static_cast<int>(percent * 100);
  // 37.5 percent is kept as 3750, so changes under a hundredth of a percent do not count. Without
  // this check each refresh would restart the 0.8 s run from where it stands, and the trail would
  // slow down instead of arriving on time.
  if (trail->getTag() == target) return;
  trail->setTag(target);
  trail->stopAllActions();
  trail->runAction(ProgressTo::create(0.8f, percent));
}

// Compares the wanted blocks with those present and adds or removes the difference. Blocks that
// stay are untouched, so their sparkles run on. Unit 0 stands at x 155, unit 19 at 679.4.
void BattleScene::refreshPower() {
  for (int unit = 0; unit < 20; ++unit) {
    const std::string name = format("power_lizi_%d", unit);
    Node* shown = rootNode->getChildByName(name);
    if (unit < state.power && !shown) {
      Sprite* block = picture("battle/nengliangkuai1.png", Vec2(155 + 27.6f * static_cast<float>(unit), 395));
      block->setBlendFunc(BlendFunc{1, 768});
      rootNode->addChild(block, 3, name);
      if (state.powerUnitSparkles[unit]) powerSparkle(*block);
    } else if (unit >= state.power && shown) {
      shown->removeFromParent();
    }
  }
  for (const People* p : state.party) {
    const std::string id = std::to_string(p->id);
    Node* card = rootNode->getChildByName("people_node_" + id);
    Node* cost = card ? card->getChildByName("people_skill_consume_" + id) : nullptr;
    if (!cost) continue;
    // A dead member's cost block does not light up, however much power there is.
    const bool ready = state.power >= p->mainSkill.cost && p->blood > 0;
    // This child is the sign that the glow is already on. powerSparkle uses the same name, but
    // under the power blocks, so the two do not meet.
    Node* mark = cost->getChildByName("goudoulizi");
    if (ready && !mark) {
      skill_true(*p);
    } else if (!ready && mark) {
      cost->removeAllChildren();
      // The glow's blending brightened the block; without the glow it is a plain picture again.
      cost->setBlendFunc(BlendFunc{});
    }
  }
}

// As a child of the block the sparkle leaves with it. It is centred in the block's own
// coordinates, drawn behind it, and removes itself after its one second.
void BattleScene::powerSparkle(Node& block) {
  ParticleSystem* sparkle = ParticleSystem::create("qzr_donghua/new_combat/Incident33_114.plist");
  sparkle->setPosition(block.getContentSize().width / 2, block.getContentSize().height / 2);
  sparkle->setAutoRemoveOnFinish(true);
  sparkle->setScale(0.35f);
  sparkle->setDuration(1);
  sparkle->setPositionType(ParticleSystem::PositionType::Grouped);
  sparkle->setBlendFunc(BlendFunc::ADDITIVE);
  block.addChild(sparkle, -1, "goudoulizi");
}

void BattleScene::disableAutoSkillToggle() {
  if (autoSkillToggle) autoSkillToggle->setEnabled(false);
}

// Derives the whole switch from the state. The toggle's index is set as well, because a tap flips
// the toggle by itself and could leave it out of step.
void BattleScene::refreshAutoSkill() {
  const bool on = state.autoSkillMemberPresent;
  if (Node* off = rootNode->getChildByName("auto_skill")) off->setOpacity(on ? 0 : 255);
  if (Node* onKnob = rootNode->getChildByName("auto_skill_cancel")) onKnob->setOpacity(on ? 255 : 0);
  if (autoSkillToggle) autoSkillToggle->setSelectedIndex(on ? 1 : 0);
  for (const People* p : state.party) {
    const std::string id = std::to_string(p->id);
    if (Node* frame = rootNode->getChildByName("people_automatic_sprite_1_" + id)) frame->setVisible(on);
    if (Node* marker = rootNode->getChildByName("people_automatic_sprite_" + id)) {
      marker->setVisible(on && p->id == state.automaticPeopleId);
    }
  }
  if (autoSkillNameLabel) {
    autoSkillNameLabel->setOpacity(on ? 255 : 0);
    for (const People* p : state.party) {
      // If no member has the automatic id, the label keeps its last text.
      if (p->id != state.automaticPeopleId) continue;
      autoSkillNameLabel->setString(text(format("skill_id_%d", p->mainSkill.id)));
      // The new name may be longer or shorter, so the fit has to be made again after the text is
      // set.
      fitWidthWithin(autoSkillNameLabel, kAutoSkillNameWidth);
    }
  }
}

// Party icons are kept and moved, found by member and buff id; the monster's are thrown away and
// built anew on each call.
void BattleScene::refreshBuffIcons() {
  for (const People* p : state.party) {
    int place = 0;
    for (const Buff& b : p->buffs) {
      if (!b.inBattle || b.iconPath.empty()) continue;
      const std::string name = format("buff_format_%d_%d", p->id, b.id);
      Node* icon = rootNode->getChildByName(name);
      if (!icon) {
        icon = Sprite::create(b.iconPath);
        rootNode->addChild(icon, 21, name);
      }
      // Places are 35 apart and count just the icons drawn, so the third stands at x -90 + 70 =
      // -20 from the card's centre. From the seventh on they are hidden but keep their nodes,
      // ready to move up.
      icon->setPosition(p->battlePos + Vec2(35.0f * static_cast<float>(place) - 90, -60));
      icon->setVisible(place < 6);
      ++place;
    }
  }
  // Icons whose buff is gone are collected first and removed afterwards, since removing a child
  // would change the list being walked.
  std::vector<Node*> stale;
  for (Node* child : rootNode->getChildren()) {
    const std::string& name = child->getName();
    if (name.rfind("buff_format_", 0) != 0) continue;
    bool held = false;
    for (const People* p : state.party) {
      for (const Buff& b : p->buffs) held = held || name == format("buff_format_%d_%d", p->id, b.id);
    }
    if (!held) stale.push_back(child);
  }
  for (Node* node : stale) node->removeFromParent();
  const Monster& m = *state.currentMonster;
  monsterBuffNode->removeAllChildren();
  for (size_t j = 0; j < m.buffs.size(); ++j) {
    if (m.buffs[j].iconPath.empty()) continue;
    // Placed by position in the buff list, so a buff without an icon leaves a gap of 30.
    Sprite* icon = picture(m.buffs[j].iconPath, m.battlePos + Vec2(30.0f * static_cast<float>(j) - 214, -50));
    monsterBuffNode->addChild(icon, 2, format("buff_format_%d_%d", -1, m.buffs[j].id));
  }
}

// Uses the same .ExportJson path under which buildMonsterFigure registered the figure, so animKey
// must not change in between.
void BattleScene::unloadMonsterFigure(const Monster& m) {
  FigureDataManager::getInstance()->removeFigureFileInfo(figureFile(m.animKey, ".ExportJson"));
}
