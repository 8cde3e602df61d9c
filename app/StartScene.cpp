/*
 * Builds the title screen from the tables in StartSceneElements.h. init reads the texts, repairs
 * the store, then adds the menu, pictures, particles and text lines, each step relying on what
 * earlier ones left in the members. animationFor turns a table entry's animation into an action,
 * and the splash's action is what finally brings the start area within reach. START_SCENE follows
 * the newest layer and is cleared when that layer dies.
 */
#include "app/StartScene.h"

#include "app/StartSceneElements.h"
#include "common/GameFonts.h"
#include "common/MyClass.h"
#include "common/RandomNumber.h"
#include "common/SharedKeys.h"
#include "common/UploadUserdata.h"
#include "common/WeiXinShare.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/io/PropertyList.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/store/Store.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Text.h"

using namespace engine;

StartScene* StartScene::START_SCENE = nullptr;
std::atomic<int> StartScene::B_LOGINRESULT{-1};

namespace {

constexpr Color4B kTitleTextColor{155, 115, 55, 255};
constexpr const char* kBlackBackground = "qzr_donghua/new_combat/black_bg.png";

// Fades to each opacity in turn, for ever.
Action* fadeLoop(std::initializer_list<std::pair<uint8_t, float>> steps) {
  std::vector<FiniteTimeAction*> fades;
  for (auto [opacity, seconds] : steps) fades.push_back(FadeTo::create(seconds, opacity));
  return RepeatForever::create(Sequence::createWithVector(fades));
}

}  // namespace

Scene* StartScene::createScene() {
  START_SCENE = StartScene::create();
  return Scene::createWith(START_SCENE);
}

StartScene* StartScene::create() {
  return createAutoreleased<StartScene>();
}

StartScene* StartScene::getInstance() {
  if (!START_SCENE) createScene();
  return START_SCENE;
}

StartScene::~StartScene() {
  // createScene may already have pointed START_SCENE at a newer title, which the death of an older
  // layer must not wipe out.
  if (START_SCENE == this) START_SCENE = nullptr;
  // Unhooks the callback, so that a panel still alive after the layer cannot call into it.
  if (baohuPanel) baohuPanel->setCallBackFunc(nullptr, nullptr);
}

bool StartScene::init() {
  if (!Layer::init()) return false;
  seedRandom(static_cast<unsigned>(Clock::wallSeconds()));
  // Comes before repairStore and buildTexts, since both look texts up through Loadtext.
  texts = readPropertyListFile("text.xml");
  repairStore();
  // Comes before the pictures, because the splash's action takes a copy of the startArea pointer
  // set here.
  buildMenu();
  for (const StartPicture& element : kStartPictures) addPicture(element);
  buildParticles();
  for (const StartPicture& element : kStartLowerPictures) addPicture(element);
  buildTexts();
  return true;
}

void StartScene::repairStore() {
  const NamedStore store = Store::named();
  store.setFloat("Version", 50.0f);
  // A count of 1 or 2 leaves the stored map for another try; from 3 on the next load goes home.
  // The count itself is not reset here.
  if (store.getInt(shared_keys::kMapLoadingFailed) > 2) store.setString(shared_keys::kCurrentMapName, "home");
  userId = store.getInt("cur_user_id");
  // 0 counts as no id yet. The replacement is stored as well, so the next start reads the same id
  // back.
  if (userId == 0) {
    userId = 10000000;
    store.setInt("cur_user_id", userId);
  }
  // Fills in the default only when nothing is stored, so a notice already there is kept.
  if (store.getString("ggcont").empty()) store.setString("ggcont", Loadtext("text_default_gonggao"));
}

std::string StartScene::Loadtext(const std::string& key) const {
  const Value* text = texts.find(key);
  if (!text) {
    // The key is part of the tag, so one missing text does not silence the warning for another.
    // The caller gets an empty string and carries on.
    logOnce(LogLevel::Warning, "text.xml:" + key, "text.xml has no text \"%s\"", key.c_str());
    return {};
  }
  return text->asString();
}

float StartScene::getARandomNumber(unsigned a, unsigned b) {
  return randomNumberBetween(a, b);
}

void StartScene::buildMenu() {
  auto item = [this](const char* picture, SelMenuHandler handler, const char* name, Vec2 position) {
    MenuItem* menuItem = MenuItemImage::create(picture, picture, this, handler);
    menuItem->setName(name);
    menuItem->setPosition(position);
    return menuItem;
  };
  // Parked at x 10000, far outside the 720-wide screen, so the game can't be started by a tap
  // while the splash shows. At opacity 0 it stays unseen after it has moved in.
  startArea = item(kBlackBackground, menuSelector(&StartScene::menuSkillCallback), "start_area", {10000, 0});
  startArea->setAnchorPoint({0, 0});
  startArea->setOpacity(0);
  // Items take taps in reverse order of addition, so the notice page, added last, covers the rest.
  gaozhi = item("res/img/gaozhi.jpg", menuSelector(&StartScene::menuCloseGaozhiCallback), "gaozhi", {360, 640});
  Menu* menu = Menu::create(
      startArea, item("res/tongyixieyi.png", menuSelector(&StartScene::menuOpenxieyiCallback), "xieyi", {250, 22}),
      item("du_img/yinsi.png", menuSelector(&StartScene::menuOpenyinsiCallback), "yinsi", {658, 1088}),
      item("du_img/kefu.png", menuSelector(&StartScene::menuOpenkefuCallback), "kefu", {658, 978}),
      item("du_img/baohu.png", menuSelector(&StartScene::menuOpenbaohuCallback), "baohu", {75, 1155}), gaozhi);
  menu->setPosition(0, 0);
  addChild(menu, 1000, "menu");
}

Action* StartScene::animationFor(StartAnimation animation) {
  switch (animation) {
    case StartAnimation::None:
      return nullptr;
    case StartAnimation::Splash: {
      MenuItem* area = startArea;
      // The start area moves in after 3 + 0.3 = 3.3 s, once the splash has faded out.
      return Sequence::create(DelayTime::create(3), FadeTo::create(0.3f, 0),
                              CallFunc::create([area] { area->setPosition(0, 0); }));
    }
    // Door, both shades and the figure share a cycle of 5.5 + 1 = 6.5 s, the interval at which
    // buildParticles schedules Yanjing. Change one of these times and they drift apart.
    case StartAnimation::Door:
      return RepeatForever::create(Sequence::create(ScaleTo::create(5.5f, 1.05f), ScaleTo::create(1, 1.0f)));
    case StartAnimation::Torch:
      // One round takes 0.5 + 1 + 1.2 + 0.3 + 2 + 3 = 8 s, so the flicker does not keep step with
      // the door's 6.5 s.
      return fadeLoop({{100, 0.5f}, {130, 1}, {80, 1.2f}, {130, 0.3f}, {100, 2}, {140, 3}});
    // The table starts this sprite at opacity 0, so the first rise runs from 0 to 185 and later
    // ones from 50 to 185.
    case StartAnimation::UpperShade:
      return fadeLoop({{185, 5.5f}, {50, 1}});
    case StartAnimation::LowerShade:
      return fadeLoop({{50, 5.5f}, {255, 1}});
    case StartAnimation::Figure:
      return RepeatForever::create(
          Sequence::create(Spawn::create(FadeTo::create(5.5f, 80), ScaleTo::create(5.5f, 0.95f)),
                           Spawn::create(FadeTo::create(1, 255), ScaleTo::create(1, 1.0f))));
    case StartAnimation::StartHint:
      return fadeLoop({{100, 0.5f}, {255, 1}});
  }
  return nullptr;
}

void StartScene::addPicture(const StartPicture& element) {
  Sprite* sprite = Sprite::create(element.picture);
  if (element.bottomLeft) sprite->setAnchorPoint({0, 0});
  // The marker is copied from the table and never computed, so comparing floats with == is exact.
  // A picture 400 high gets y 200; scale is not counted, which suits the one entry that uses the
  // marker, as its scale is 1.
  float y = element.y == kStandOnGround ? sprite->getContentSize().height / 2 : element.y;
  sprite->setPosition(element.x, y);
  sprite->setScale(element.scaleX, element.scaleY);
  // Table opacities must lie within 0 to 255, as the cast wraps larger ones: 256 would become 0.
  sprite->setOpacity(static_cast<uint8_t>(element.opacity));
  // The torch glow brightens what lies under it instead of covering it.
  if (element.animation == StartAnimation::Torch) sprite->setBlendFunc({774, 1});
  addChild(sprite, element.z, std::string(element.name));
  if (Action* action = animationFor(element.animation)) sprite->runAction(action);
}

void StartScene::buildParticles() {
  for (int i = 0; i < static_cast<int>(std::size(kStartParticles)); ++i) {
    addParticle(kStartParticles[i]);
    if (i == kEyesAfterParticle) {
      schedule(scheduleSelector(&StartScene::Yanjing), 6.5f);
      // The schedule first fires after a full 6.5 s, so the first round is called by hand.
      Yanjing(0);
    }
  }
}

void StartScene::addParticle(const StartParticle& element) {
  ParticleSystem* particles = ParticleSystem::create(element.file);
  particles->setAutoRemoveOnFinish(true);
  particles->setScale(element.scaleX, element.scaleY);
  particles->setPositionType(ParticleSystem::PositionType::Grouped);
  particles->setPosition(element.x, element.y);
  // The effects all share this name, so a lookup by name cannot tell them apart.
  addChild(particles, element.z, "goudoulizi");
}

void StartScene::buildTexts() {
  // Pads the id to eight digits, so 42 would show as 00000042. userId was settled by repairStore.
  std::string service = format("%s%08d", Loadtext("kefu_QQ3").c_str(), userId);
  serviceLine = Text::create(service, UploadUserdata::getInstance()->getFontname(), 20);
  serviceLine->setTextColor(kTitleTextColor);
  serviceLine->setPosition(600, 20);
  addChild(serviceLine, 99, "kefu_text");
  addPicture(kStartHealthNotice);
  std::string version = format("Ver : %s          Zone : CN", WeiXinShare::GetVersionName().c_str());
  Text* versionLine = Text::create(version, kFigureFont, 20);
  // Anchored at its top left corner, the line grows right and down from 10, 1270 whatever the
  // length of the version name.
  versionLine->setAnchorPoint({0, 1});
  versionLine->setTextColor(kTitleTextColor);
  versionLine->setPosition(10, 1270);
  addChild(versionLine, 99, "version_text");
  // Added last yet drawn behind the other pictures, since its z of -1 is the lowest in the tables.
  addPicture(kStartBackdrop);
}
