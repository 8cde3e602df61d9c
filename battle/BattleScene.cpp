/*
 * Hosts one battle on screen and ties the engine's callbacks to the rules in state. createScene
 * builds the layer, init lays out the root node, and initPeopleAndMonsterData fills the state,
 * builds the view and starts the frame updates. From then on update advances the rules first and
 * refreshes the nodes after. The button callbacks hand the input to state and add at most some
 * visual feedback.
 */
#include "battle/BattleScene.h"

#include "battle/BattleSave.h"
#include "common/TextSplit.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/io/PropertyList.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"

using namespace engine;

namespace {

constexpr float kPadWidth = 960;
constexpr float kDesignWidth = 720;

}  // namespace

BattleScene* BattleScene::create() {
  return createAutoreleased<BattleScene>();
}

// A null return leaves the caller without a scene to show. An empty hand-over still records a
// result, with 0 as the jump when there is no event; a failed create records none.
engine::Scene* BattleScene::createScene(const SceneRouter::BattleHandOver& handOver) {
  if (handOver.monsters.empty() || handOver.peoples.empty()) {
    logOnce(LogLevel::Warning, "battle_empty_hand_over", "battle: no monster or no member; the battle counts as won");
    BattleSave::setBattleResult(handOver.event ? handOver.event->battle.winStep : 0);
    return nullptr;
  }
  BattleScene* layer = create();
  if (!layer) return nullptr;
  if (handOver.event) {
    layer->initPeopleAndMonsterData(handOver.monsters, handOver.peoples, *handOver.event);
  } else {
    layer->initPeopleAndMonsterData(handOver.monsters, handOver.peoples);
  }
  return Scene::createWith(layer);
}

BattleScene::~BattleScene() = default;

bool BattleScene::init() {
  if (!Layer::init()) return false;
  Size visible = Director::getInstance()->getVisibleSize();
  // Exactly 960 wide counts; the layer then shifts by (960 - 720) / 2 = 120 and goes on as if the
  // screen were 720 wide, which centres the play area.
  isPadScreen = visible.width == kPadWidth;
  if (isPadScreen) {
    setPositionX(120);
    visible.width = kDesignWidth;
  }
  screenCenter = Vec2(visible.width / 2, visible.height / 2);
  rootNode = Node::create();
  rootNode->setContentSize(Size(720, 1280));
  rootNode->setPosition(screenCenter);
  rootNode->setAnchorPoint(Vec2(0.5f, 0.5f));
  // Design coordinates run to 720 x 1280, and only the width sets the scale: 1080 gives 540 / 360
  // = 1.5.
  rootNode->setScale(screenCenter.x / 360);
  addChild(rootNode);
  if (isPadScreen) {
    Sprite* frame = Sprite::create("du_img/ipad.png");
    frame->setPosition(360, 640);
    addChild(frame, 10000);
  }
  textDict = readPropertyListFile("fonts/string.xml");
  state.init();
  aimParticle = ParticleSystem::create("battle/zhunxing.plist");
  if (aimParticle) {
    aimParticle->setPosition(360, 800);
    aimParticle->setScale(1);
    aimParticle->setVisible(false);
    aimParticle->runAction(RepeatForever::create(RotateBy::create(1.5f, 360)));
    rootNode->addChild(aimParticle, 199);
  }
  return true;
}

void BattleScene::initPeopleAndMonsterData(const std::vector<Monster*>& monsters, const std::vector<People*>& peoples,
                                           const MyEvent& event) {
  // Stored before the shared overload runs, as that one already starts the battle.
  state.battleEvent = event;
  initPeopleAndMonsterData(monsters, peoples);
}

void BattleScene::initPeopleAndMonsterData(const std::vector<Monster*>& monsters, const std::vector<People*>& peoples) {
  if (monsters.empty() || peoples.empty()) {
    log(LogLevel::Warning, "battle: a battle needs a monster and a party member");
    return;
  }
  state.initPeopleAndMonsterData(monsters, peoples);
  // One flag per member, so state must have its party first.
  gaugeBlinking.assign(state.party.size(), false);
  if (state.monsterCount >= 2) Lxyudi_tishi(state.monsterCount);
  initView();
  state.applyOpeningBuffs();
  state.initSQ();
  // Frame updates are scheduled in here, so the view has to be built before it.
  startBattle();
  state.updateAutomatic();
}

void BattleScene::startBattle() {
  state.startBattle();
  scheduleUpdate();
}

void BattleScene::popScene(float) {
  Director::getInstance()->popScene();
}

void BattleScene::eventSpeakCallBack(Ref*) {
  removeChildByName("event_speak_node");
  resumeBattle(0);
}

void BattleScene::split(const std::string& text, const std::string& separator, std::vector<std::string>& out) {
  splitText(text, separator, out);
}

void BattleScene::update(float) {
  // Without a current monster neither the rules nor the drawing moves on.
  if (!state.currentMonster) return;
  state.update();
  refresh();
}

void BattleScene::after(float seconds, const std::string& key, std::function<void()> action) {
  // Replaces a pending call under the same key: asked for 2 s, then 1 s later for 0.5 s, only the
  // second action runs, at 1.5 s.
  unschedule(key);
  scheduleOnce([action = std::move(action)](float) { action(); }, seconds, key);
}

std::string BattleScene::text(const std::string& key) const {
  if (const Value* found = textDict.find(key)) return found->asString();
  logOnce(LogLevel::Warning, "battle_text_" + key, "battle: no text for key %s", key.c_str());
  return key;
}

void BattleScene::gongjiButtonCallback(Ref*) {
  state.gongjiButtonCallback();
}

void BattleScene::ZiDongGongJiCallback(Ref*) {
  state.ZiDongGongJiCallback();
}

void BattleScene::automaticButtonCallback(Ref*) {
  state.automaticButtonCallback();
}

void BattleScene::escapeButtonCallback(Ref* sender) {
  // Only the button's feedback depends on the sender; the escape is asked for even when it is null
  // or not a node.
  if (auto* button = dynamic_cast<Node*>(sender)) {
    button->runAction(Sequence::create(ScaleTo::create(0.06f, 0.7f), ScaleTo::create(0.06f, 1.0f)));
    Sprite* blink = Sprite::create("battle/escape_ps_bg.png");
    blink->setAnchorPoint(Vec2(0, 0));
    blink->setColor({255, 100, 100});
    blink->setOpacity(0);
    button->addChild(blink, 30);
    blink->runAction(RepeatForever::create(Sequence::create(FadeTo::create(0.2f, 50), FadeTo::create(0.1f, 150))));
  }
  state.escapeButtonCallback();
  // Read after state has handled the press, so that a change made there counts at once.
  if (controlMenu && state.controlsDisabled) controlMenu->setEnabled(false);
}

void BattleScene::menuSkillCallback(Ref* sender) {
  auto* item = dynamic_cast<Node*>(sender);
  if (!item) return;
  // The tag's hundreds number the party slots from 1: 100 gives slot 0, 250 gives slot 1, and 50
  // gives -1, which the range check below rejects.
  const int slot = item->getTag() / 100 - 1;
  if (state.battleOver || state.escapeFrames > 0 || slot < 0 || slot >= static_cast<int>(state.party.size())) return;
  state.menuSkillCallback(slot);
  // The tap shows whether or not a skill was cast.
  ParticleSystem* mark = ParticleSystem::create("qzr_donghua/new_combat/dianjikuang.plist");
  mark->setPosition(state.party[static_cast<size_t>(slot)]->battlePos);
  mark->setAutoRemoveOnFinish(true);
  mark->setStartColor({255, 255, 255, 50});  // float channels past 1: an opaque white
  mark->setStartSize(240);
  mark->setEndSize(240);
  mark->setEmissionRate(5);
  mark->setLife(0.35f);
  mark->setScale(0.95f);
  rootNode->addChild(mark, 3);
}
