#include "app/LoadingScene.h"

#include "app/LoadingPictures.h"
#include "app/LoadingTips.h"
#include "common/MapNames.h"
#include "common/RandomNumber.h"
#include "common/SceneRouter.h"
#include "common/SharedKeys.h"
#include "common/Snapshots.h"
#include "common/TextSplit.h"
#include "common/UploadUserdata.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/io/PropertyList.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/store/Store.h"
#include "map/MapFilesAhead.h"
#include "map/MapLightNode.h"

using namespace engine;

namespace {

// The stored name as the log may hold it: at most 200 bytes, every byte outside printable ASCII
// as \xNN.
std::string printableName(const std::string& name) {
  std::string out;
  for (unsigned char c : name.substr(0, 200))
    out += c >= 0x20 && c < 0x7f ? std::string(1, static_cast<char>(c)) : format("\\x%02X", c);
  return out;
}

}  // namespace

Scene* LoadingScene::createScene() {
  return Scene::createWith(LoadingScene::create());
}

LoadingScene* LoadingScene::create() {
  return createAutoreleased<LoadingScene>();
}

float LoadingScene::getARandomNumber(unsigned a, unsigned b) {
  return randomNumberBetween(a, b);
}

void LoadingScene::split(const std::string& text, const std::string& separator, std::vector<std::string>& pieces) {
  splitText(text, separator, pieces);
}

bool LoadingScene::init() {
  if (!Layer::init()) return false;
  setName("LoadingScene");
  if (Store::named().getInt("CG_ok") != 1) {
    scheduleOnce(scheduleSelector(&LoadingScene::CGplay), 0.1f);
    return true;
  }
  showTip();
  scheduleOnce(scheduleSelector(&LoadingScene::loading), 0.5f);
  return true;
}

void LoadingScene::showTip() {
  const NamedStore store = Store::named();
  int poolSize = loadingTipPoolSize(store.getInt("map1_exploration"));
  LoadingTipChoice choice = chooseLoadingTip(poolSize, store.getString("xiaotieshi"));
  store.setString("xiaotieshi", choice.shown);

  Sprite* picture = Sprite::create(kLoadingPicture);
  picture->setPosition(360, 640);
  addChild(picture, 0);

  ValueMap strings = readPropertyListFile("fonts/string.xml");
  std::string tip = strings.at(format("xiaotieshi_%d", choice.tip)).asString();
  std::string heading = strings.at("script_4004_text_1").asString();
  const std::string font = UploadUserdata::getInstance()->getHWKTFontname();
  auto label = [&font](const std::string& text, Vec2 position, uint8_t alpha, float width, const char* name) {
    Label* l = Label::createWithTTF(text, font, 32, {}, TextHAlignment::Left, TextVAlignment::Top);
    if (width > 0) l->setMaxLineWidth(width);
    l->setTextColor({28, 17, 10, 255});
    l->setOpacity(alpha);
    l->setPosition(position);
    l->setName(name);
    return l;
  };
  Label* tipShade = label(tip, {370, 850}, 220, 320, "tip_shade");
  Label* tipText = label(tip, {371, 851}, 255, 320, "tip");
  Label* headingShade = label(heading, {430, 550}, 220, 0, "heading_shade");
  Label* headingText = label(heading, {431, 551}, 255, 0, "heading");

  Sprite* backdrop = Sprite::create("an.png");
  backdrop->setAnchorPoint({0, 0});
  backdrop->setPosition(0, 0);
  backdrop->setScale(20);
  addChild(backdrop, -10);
  for (Label* l : {tipShade, headingShade, tipText, headingText}) addChild(l, 1, l->getName());
}

void LoadingScene::SaveMapData() {
  snapshots::writeFull();
}

void LoadingScene::onEnter() {
  Layer::onEnter();
  // In the next frame, once the scene left behind is gone with what it held; and not in init,
  // since that scene forgets what it had decoded ahead as it exits.
  if (Store::named().getInt("CG_ok") == 1) scheduleOnce([this](float) { decodeAhead(); }, 0, "decodeAhead");
}

void LoadingScene::decodeAhead() {
  TextureCache* textures = TextureCache::getInstance();
  // What only the cache still holds is shown by nothing; the world about to be built loads what it
  // shows.
  textures->removeUnusedTextures();
  const std::string name = repairedName(Store::named().getString(shared_keys::kCurrentMapName));
  textures->decodeAhead(picturesAhead(name));
  // While the worker decodes: the map's build would parse its files in its own frame.
  if (!name.empty() && name != "home") readMapFilesAhead(name);
}

void LoadingScene::onExit() {
  // What the next scene did not take as it began.
  TextureCache::getInstance()->forgetDecodedAhead();
  forgetMapFilesAhead();
  Layer::onExit();
}

std::string LoadingScene::repairedName(const std::string& name) {
  if (name == "Home") return "home";
  // A name no level answers (damage, an edit, a map of another pack) would build a black map with
  // no way out at every start: the game goes home instead.
  if (!name.empty() && name != "home" && !isKnownMapName(name)) return "home";
  return name;
}

void LoadingScene::loading(float) {
  const NamedStore store = Store::named();
  std::string name = store.getString(shared_keys::kCurrentMapName);
  SpriteFrameCache::getInstance()->removeSpriteFrames();
  // The sheets those frames held.
  TextureCache::getInstance()->removeUnusedTextures();
  if (name.size() > 3) SaveMapData();
  if (const std::string repaired = repairedName(name); repaired != name) {
    if (name != "Home")
      log(LogLevel::Error, "loading: the stored map name \"%s\" is no map of the pack; the game starts at home",
          printableName(name).c_str());
    name = repaired;
    store.setString(shared_keys::kCurrentMapName, name);
  }
  const std::vector<std::string> pictures = loadingBattlePictures(name);
  if (!pictures.empty()) {
    TextureCache* textures = TextureCache::getInstance();
    for (const std::string& picture : pictures) textures->addImage(picture);
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(mapSheetFrames(name), mapSheetPicture(name));
    MapLightNode::glowPicture();
  }
  TextureCache::getInstance()->addImageAsync(kLoadingDonePicture, this, callfuncOSelector(&LoadingScene::onPreloaded));
}

void LoadingScene::onPreloaded(Ref* texture) {
  loadedCallBack(static_cast<Texture*>(texture));
}

void LoadingScene::loadedCallBack(Texture*) {
  std::string name = Store::named().getString(shared_keys::kCurrentMapName, "home");
  // A name stored empty goes home, like a missing one.
  bool home = name == "home" || name.empty();
  SceneRouter::replaceScene(home ? SceneRouter::Destination::Home : SceneRouter::Destination::Map);
}

void LoadingScene::CGplay(float) {
  SceneRouter::replaceScene(SceneRouter::Destination::CutScene);
}
