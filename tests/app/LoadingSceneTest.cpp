/*
 * Checks the loading screen's work: picking a tip, choosing home or map from the stored name,
 * preloading pictures and files, and letting old textures go; the opening cut scene is covered
 * too. The tip tests call plain functions, with seeded random numbers where the choice is open.
 * The scene tests write the save first, because the loading scene reads it, then open a scene and
 * step frames until the next one takes over. Tests of decoding ahead swap in a back end that
 * records each load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "app/CG.h"
#include "app/LoadingPictures.h"
#include "app/LoadingScene.h"
#include "app/LoadingTips.h"
#include "app/StartScene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/io/ImageHeader.h"
#include "engine/io/PropertyList.h"
#include "engine/io/SearchPaths.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/store/StoreWriter.h"
#include "home/HelloWorld.h"
#include "map/MapFilesAhead.h"
#include "map/MapFramePictures.h"
#include "map/MapPartyPictures.h"
#include "map/MapScene.h"
#include "tests/app/AppTest.h"

namespace {

using app_testing::AppTest;

// std::stoi throws on a piece that is empty or no number, so this suits only well-formed lists
// such as "3_7_1", not "3_".
std::vector<int> numbersOf(const std::string& shown) {
  std::vector<std::string> pieces;
  LoadingScene::split(shown, "_", pieces);
  std::vector<int> numbers;
  for (const std::string& p : pieces) numbers.push_back(std::stoi(p));
  return numbers;
}

TEST(LoadingTipsTest, SplitKeepsEmptyPiecesAndTheRemainder) {
  struct Case {
    std::string text;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {"3_7_1", {"3", "7", "1"}}, {"3_", {"3", ""}}, {"_", {"", ""}}, {"a__b", {"a", "", "b"}}, {"", {""}},
  };
  for (const Case& c : cases) {
    // The extra first entry shows that split appends to the vector and leaves what it already
    // holds; it is taken off again before the comparison.
    std::vector<std::string> pieces{"kept"};
    LoadingScene::split(c.text, "_", pieces);
    pieces.erase(pieces.begin());
    EXPECT_EQ(pieces, c.pieces) << c.text;
  }
}

TEST(LoadingTipsTest, ThePoolGrowsWithExploration) {
  // The values sit on both sides of each threshold: 24 still gives 7 and 25 gives 11, 49 still
  // gives 11 and 50 gives 17.
  EXPECT_EQ(loadingTipPoolSize(0), 7);
  EXPECT_EQ(loadingTipPoolSize(24), 7);
  EXPECT_EQ(loadingTipPoolSize(25), 11);
  EXPECT_EQ(loadingTipPoolSize(49), 11);
  EXPECT_EQ(loadingTipPoolSize(50), 17);
}

TEST(LoadingTipsTest, TheLastUnshownTipComesNextThenTheCycleStartsAgain) {
  // Six of seven tips are shown, so 7 is the only choice and no seed is needed. With all seven
  // shown, the next call may pick any tip, and its list starts again with that tip alone.
  LoadingTipChoice choice = chooseLoadingTip(7, "1_2_3_4_5_6");
  EXPECT_EQ(choice.tip, 7);
  EXPECT_EQ(choice.shown, "1_2_3_4_5_6_7");
  for (unsigned seed = 0; seed < 20; ++seed) {
    engine::seedRandom(seed);
    LoadingTipChoice again = chooseLoadingTip(7, choice.shown);
    EXPECT_GE(again.tip, 1);
    EXPECT_LE(again.tip, 7);
    EXPECT_EQ(again.shown, std::to_string(again.tip));
  }
}

TEST(LoadingTipsTest, ALargerPoolOffersTheNewTips) {
  for (unsigned seed = 0; seed < 20; ++seed) {
    engine::seedRandom(seed);
    // All seven tips of the smaller pool are used up, which leaves exactly 8 to 11 at any seed.
    LoadingTipChoice choice = chooseLoadingTip(11, "1_2_3_4_5_6_7");
    EXPECT_GE(choice.tip, 8);
    EXPECT_LE(choice.tip, 11);
  }
}

TEST(LoadingTipsTest, StrangeListsNeverReachOutsideThePool) {
  // Covers numbers outside the pool, a negative one, text that is no number, duplicates, empty
  // pieces and a value too large for any integer type; each must still yield a tip from 1 to 7.
  const char* lists[] = {"15", "0", "-3", "x", "1_1_1", "0_1", "7_7", "__", "99999999999999999999", "2_"};
  for (const char* list : lists) {
    for (unsigned seed = 0; seed < 10; ++seed) {
      engine::seedRandom(seed);
      LoadingTipChoice choice = chooseLoadingTip(7, list);
      EXPECT_GE(choice.tip, 1) << list;
      EXPECT_LE(choice.tip, 7) << list;
    }
  }
  // 15 lies outside a pool of 7 and takes nothing away; 0 stands for tip 1.
  engine::seedRandom(1);
  // Tips 1 to 5 are taken away, so only 6 and 7 can come. The set is compared exactly: over 200
  // seeds both must turn up and nothing else may.
  std::set<int> seen;
  for (unsigned seed = 0; seed < 200; ++seed) {
    engine::seedRandom(seed);
    seen.insert(chooseLoadingTip(7, "0_2_3_4_5_15").tip);
  }
  EXPECT_EQ(seen, (std::set<int>{6, 7}));
}

TEST(LoadingTipsTest, RepeatedLoadsShowEveryTipOncePerCycle) {
  std::string shown;
  std::set<int> cycle;
  for (int i = 0; i < 7; ++i) {
    LoadingTipChoice choice = chooseLoadingTip(7, shown);
    // insert reports false for a tip already in the set, so a repeat within the cycle fails at
    // once. The list returned by one call is the input of the next, as it is between real loads.
    EXPECT_TRUE(cycle.insert(choice.tip).second) << choice.tip;
    shown = choice.shown;
  }
  EXPECT_EQ(numbersOf(shown).size(), 7u);
}

class LoadingSceneTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // Marks the cut scene as seen; without this key the loading scene hands over to the cut scene
    // instead of home or map.
    store().setInt("CG_ok", 1);
  }

  void openLoading() {
    // The new scene is in place only after a frame has run, so callers can look up the loading
    // layer as soon as this returns.
    director->replaceScene(LoadingScene::createScene());
    runFrames(1);
  }

  // Runs until the loading scene has handed over (or a limit passes).
  engine::Layer* handOver() {
    // 120 frames are four seconds. Passing the limit raises no failure here, so callers cast the
    // result to the class they expect; a non-null layer alone does not prove that the hand-over
    // took place.
    framesUntil([this] { return runningLayer<LoadingScene>() == nullptr; }, 120);
    runFrames(1);
    engine::Scene* running = director->getRunningScene();
    return running && !running->getChildren().empty() ? dynamic_cast<engine::Layer*>(running->getChildren()[0])
                                                      : nullptr;
  }

  bool exists(const std::string& name) const {
    engine::StoreWriter::instance().drain();  // the snapshot's files go through the stores' writer
    return std::filesystem::exists(prefs / name);
  }
};

TEST_F(LoadingSceneTest, TheStoredNameChoosesHomeOrMap) {
  struct Case {
    const char* stored;  // null: no key
    bool home;
    bool snapshot;
  };
  // The rows run in order on one store, and "map" has to stay last: the check after the loop reads
  // the name which that row left behind.
  const Case cases[] = {
      {nullptr, true, false}, {"", true, false},     {"home", true, true},
      {"Home", true, true},   {"map3", false, true}, {"map", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(none)");
    // A snapshot left by the row before would satisfy this row's check by itself.
    std::filesystem::remove(prefs / "data0");
    if (c.stored)
      store().setString("current_map_name", c.stored);
    else
      store().removeKey("current_map_name");
    openLoading();
    engine::Layer* next = handOver();
    if (c.home)
      EXPECT_NE(dynamic_cast<HelloWorld*>(next), nullptr);
    else
      EXPECT_NE(dynamic_cast<MapScene*>(next), nullptr);
    // The home's start-up writes its own snapshot as its last step.
    EXPECT_EQ(exists("data0"), c.snapshot || c.home);
  }
  // "map" names no level of the pack: the game went home and the name was repaired.
  EXPECT_EQ(store().getString("current_map_name"), "home");
}

TEST_F(LoadingSceneTest, ANameThatIsNoMapStartsAtHomeWithTheRestOfTheSaveKept) {
  struct Case {
    std::string stored;
    std::string logged;  // as the log line names it
  };
  // The literal is split after \xff because a hex escape takes in every hex digit that follows,
  // and the 1 would become part of it. The log is expected to spell that byte out as \xFF.
  const Case cases[] = {
      {"map9", "map9"},
      {"../../x", "../../x"},
      {std::string("map\xff") + "1", "map\\xFF1"},
      {"outdoor_map1", "outdoor_map1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    // Cleared for each row, so that the count of exactly one message belongs to this name.
    logLines.clear();
    store().setString("current_map_name", c.stored);
    // These two values stand for the rest of the save: repairing the map name must leave them as
    // they are.
    store().setInt("Map_JD", 3);
    store().setInt("cur_user_id", 10000042);
    openLoading();
    EXPECT_NE(dynamic_cast<HelloWorld*>(handOver()), nullptr);
    EXPECT_EQ(store().getString("current_map_name"), "home");
    EXPECT_EQ(store().getInt("Map_JD"), 3);
    EXPECT_EQ(store().getInt("cur_user_id"), 10000042);
    EXPECT_EQ(
        countLines("loading: the stored map name \"" + c.logged + "\" is no map of the pack; the game starts at home"),
        1);
    // The next start finds the repaired name and says nothing more.
    logLines.clear();
    openLoading();
    EXPECT_NE(dynamic_cast<HelloWorld*>(handOver()), nullptr);
    for (const std::string& line : logLines) EXPECT_EQ(line.find("is no map"), std::string::npos) << line;
  }
}

TEST_F(LoadingSceneTest, HomeIsRepairedFromItsCapitalisedName) {
  store().setString("current_map_name", "Home");
  openLoading();
  // The layer is of no interest here; the hand-over is run only so that the stored name has been
  // dealt with before it is read.
  handOver();
  EXPECT_EQ(store().getString("current_map_name"), "home");
}

TEST_F(LoadingSceneTest, AMapPreloadsItsPictures) {
  store().setString("current_map_name", "map3");
  openLoading();
  // 18 frames, by which time the loading step must have filled the cache.
  runSeconds(0.6);
  // Pictures of the pack are loaded, the last of the list too, and none stands in as a placeholder.
  auto tried = [this](const char* picture) {
    // Counts the exact line logged for a picture that could not be found. Checking the log as well
    // as the cache matters, since a placeholder could also sit in the cache under the picture's
    // name.
    return countLines(engine::format("texture: \"%s\" not found, drawing a placeholder", picture));
  };
  engine::TextureCache* cache = engine::TextureCache::getInstance();
  EXPECT_NE(cache->getTextureForKey("battle/map3.jpg"), nullptr);
  EXPECT_NE(cache->getTextureForKey("qzr_donghua/lost/mojinfu.png"), nullptr);
  EXPECT_NE(cache->getTextureForKey("daokandonghua/kan2/daokandonghuahetu.png"), nullptr);
  for (const char* picture : kLoadingBattlePictures) EXPECT_EQ(tried(picture), 0) << picture;
  // Only the backdrop of the stored map is wanted; another map's must not be loaded along with it.
  EXPECT_EQ(cache->getTextureForKey("battle/map2.jpg"), nullptr);
}

TEST_F(LoadingSceneTest, TheTipComesFromThePoolAndIsRemembered) {
  // An exploration of 10 gives the pool of 7, and with tips 1 to 6 shown only 7 is left, so the
  // test knows the text to expect without seeding.
  store().setInt("map1_exploration", 10);
  store().setString("xiaotieshi", "1_2_3_4_5_6");
  openLoading();
  EXPECT_EQ(store().getString("xiaotieshi"), "1_2_3_4_5_6_7");
  LoadingScene* layer = runningLayer<LoadingScene>();
  auto* tip = dynamic_cast<engine::Label*>(layer->getChildByName("tip"));
  ASSERT_NE(tip, nullptr);
  engine::ValueMap strings = engine::readPropertyListFile("fonts/string.xml");
  EXPECT_EQ(tip->getString(), strings.at("xiaotieshi_7").asString());
  EXPECT_EQ(dynamic_cast<engine::Label*>(layer->getChildByName("heading"))->getString(),
            strings.at("script_4004_text_1").asString());
  EXPECT_FALSE(tip->getString().empty());
}

TEST_F(LoadingSceneTest, EveryTipOfTheLargestPoolHasAText) {
  engine::ValueMap strings = engine::readPropertyListFile("fonts/string.xml");
  // 17 is the largest pool size. at() throws for a key that is not there, so a missing text fails
  // the test just as an empty one does.
  for (int n = 1; n <= 17; ++n) EXPECT_FALSE(strings.at(engine::format("xiaotieshi_%d", n)).asString().empty()) << n;
}

TEST_F(LoadingSceneTest, EveryPreloadedBattlePictureIsInThePack) {
  for (const char* picture : kLoadingBattlePictures)
    EXPECT_TRUE(engine::SearchPaths::instance().exists(picture)) << picture;
  for (const char* map : kLoadingBattleMaps) {
    // The map list holds bare names; the folder and the extension are added here, so "map3"
    // becomes "battle/map3.jpg".
    EXPECT_TRUE(engine::SearchPaths::instance().exists(std::string("battle/") + map + ".jpg")) << map;
  }
}

// Records which pictures are asked for ahead and which are loaded, in order; forgetting drops what
// was asked for, as a back end that decodes ahead does.
class DecodingAheadBackend : public engine::HeadlessBackend {
 public:
  struct Load {
    std::string path;
    bool ready;  // asked for ahead and not forgotten since
  };
  // Being a set, asked holds a path once even if it is asked for several times.
  void decodeAhead(std::span<const std::string> paths) override { asked.insert(paths.begin(), paths.end()); }
  void forgetDecodedAhead() override { asked.clear(); }
  engine::TextureData loadImage(const std::string& path) override {
    // erase returns 1 if the path was asked for and takes it out in the same step. One request
    // therefore covers one load: loading the same path again without a new request is recorded as
    // not ready.
    loads.push_back({path, asked.erase(path) > 0});
    return HeadlessBackend::loadImage(path);
  }
  std::set<std::string> asked;
  std::vector<Load> loads;
};

size_t pixelsOf(const std::string& path) {
  std::optional<engine::ImageSize> size = engine::readImageSize(path);
  // An unreadable header counts as 0 pixels, so such a picture is treated as small. Both sides are
  // widened before they are multiplied.
  return size ? static_cast<size_t>(size->width) * static_cast<size_t>(size->height) : 0;
}

TEST_F(LoadingSceneTest, TheNextScenesPicturesAreDecodedAheadOverTheLoadingScreen) {
  // The director takes ownership on the next line. The plain pointer is kept only to read the
  // records, and is good for as long as the director keeps this back end.
  auto* backend = new DecodingAheadBackend;
  director->setBackend(std::unique_ptr<engine::Backend>(backend));
  store().setString("current_map_name", "home");
  openLoading();
  ASSERT_NE(dynamic_cast<HelloWorld*>(handOver()), nullptr);
  struct Case {
    const char* map;
    bool home;
  };
  // From the running home, which forgets what it decoded ahead as it exits, and back.
  for (const Case& c : {Case{"map3", false}, Case{"home", true}}) {
    SCOPED_TRACE(c.map);
    store().setString("current_map_name", c.map);
    openLoading();
    runSeconds(0.4);
    // Twelve frames have passed, and the loading screen's own pictures are dropped from the
    // record, so that only what is loaded from here to the hand-over is judged.
    backend->loads.clear();
    engine::Layer* next = handOver();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(dynamic_cast<HelloWorld*>(next) != nullptr, c.home);
    size_t large = 0;
    for (const DecodingAheadBackend::Load& load : backend->loads) {
      // Every picture that takes milliseconds to decode, and every picture of the loading step.
      const bool preload = (!c.home && (load.path.find("/qzr_donghua/") != std::string::npos ||
                                        load.path.find("/battle/map3.jpg") != std::string::npos)) ||
                           load.path.find("/hei.png") != std::string::npos;
      // The limit is 65536 pixels: a picture of 256 by 256 just reaches it and is checked. Smaller
      // ones are let through unless they belong to the loading step.
      if (pixelsOf(load.path) < 64 * 1024 && !preload) continue;
      ++large;
      EXPECT_TRUE(load.ready) << load.path << " was decoded as it was loaded";
    }
    // Without a lower bound the test would also pass if nothing large had been loaded at all.
    EXPECT_GE(large, c.home ? 2u : 45u);
  }
}

TEST_F(LoadingSceneTest, EveryPictureOfTheMapsFrameIsBuiltFromTheAheadDecode) {
  auto* backend = new DecodingAheadBackend;
  director->setBackend(std::unique_ptr<engine::Backend>(backend));
  store().setString("current_map_name", "map3");
  openLoading();
  runSeconds(0.4);
  backend->loads.clear();
  ASSERT_NE(dynamic_cast<MapScene*>(handOver()), nullptr);
  // A name the build does not load is decoded ahead for nothing; one loaded cold costs its frame.
  for (const char* picture : kMapFramePictures) {
    // The slash before the name keeps a longer file name with the same ending from matching. The
    // search stops at the first load of the picture, the one that has to be ready.
    auto load = std::find_if(backend->loads.begin(), backend->loads.end(),
                             [picture](const auto& l) { return l.path.ends_with(std::string("/") + picture); });
    ASSERT_NE(load, backend->loads.end()) << picture << " is not loaded by the map's build";
    EXPECT_TRUE(load->ready) << picture << " was decoded as it was loaded";
  }
}

TEST_F(LoadingSceneTest, ThePartysAndTheLeadsPicturesAreBuiltFromTheAheadDecode) {
  auto* backend = new DecodingAheadBackend;
  director->setBackend(std::unique_ptr<engine::Backend>(backend));
  store().setString("current_map_name", "map3");
  // The save is written before the loading scene opens, because the list of party pictures depends
  // on it; members 1 and 2 must then bring in their portraits.
  store().setString("RW_List", "1_2");
  store().setString("peoples_state", "40,110-3+131-3_50,803-4");
  openLoading();
  // Portraits and the lead's figure: names the save and the figure's layout give.
  const std::vector<std::string> pictures = mapPartyPictures();
  auto listed = [&pictures](const std::string& picture) {
    return std::find(pictures.begin(), pictures.end(), picture) != pictures.end();
  };
  EXPECT_TRUE(listed(portraitPicture(1)));
  EXPECT_TRUE(listed(portraitPicture(2)));
  EXPECT_TRUE(listed(kNameBackPicture));
  EXPECT_TRUE(std::any_of(pictures.begin(), pictures.end(),
                          [](const std::string& p) { return p.starts_with("renwudongzuo/"); }));
  runSeconds(0.4);
  backend->loads.clear();
  ASSERT_NE(dynamic_cast<MapScene*>(handOver()), nullptr);
  // A name the build does not load is decoded ahead for nothing; one loaded cold costs its frame.
  for (const std::string& picture : pictures) {
    auto load = std::find_if(backend->loads.begin(), backend->loads.end(),
                             [&picture](const auto& l) { return l.path.ends_with("/" + picture); });
    ASSERT_NE(load, backend->loads.end()) << picture << " is not loaded by the map's build";
    EXPECT_TRUE(load->ready) << picture << " was decoded as it was loaded";
  }
}

TEST_F(LoadingSceneTest, AMapsFilesAreReadOverTheLoadingScreenNotInItsBuild) {
  struct Case {
    const char* stored;
    const char* map;  // whose files are read ahead; null: none
  };
  for (const Case& c : {Case{"map3", "map3"}, Case{"home", nullptr}, Case{"map9", nullptr}}) {
    SCOPED_TRACE(c.stored);
    store().setString("current_map_name", c.stored);
    openLoading();
    runFrames(2);  // past the frame that asks ahead
    // All three names are asked in each row, so the test also notices files read for a map other
    // than the stored one. "map9" is no map of the pack and must have none read.
    for (const char* map : {"map3", "home", "map9"})
      EXPECT_EQ(hasMapFilesAhead(map), c.map && std::string(map) == c.map) << map;
    engine::Layer* next = handOver();
    ASSERT_NE(next, nullptr);
    // Taken by the build, or forgotten as the loading screen went.
    EXPECT_FALSE(hasMapFilesAhead("map3"));
    if (c.map) {
      auto* map = dynamic_cast<MapScene*>(next);
      ASSERT_NE(map, nullptr);
      // Being taken is not enough: the map built from the files read ahead must also have come out
      // playable.
      EXPECT_TRUE(map->state.isPlayable());
    }
  }
}

TEST_F(LoadingSceneTest, TheFirstLoadingScreensBackdropIsDecodedAheadAsThePlayerStarts) {
  auto* backend = new DecodingAheadBackend;
  director->setBackend(std::unique_ptr<engine::Backend>(backend));
  store().setString("xieyi", "ok");  // the agreement
  director->replaceScene(StartScene::createScene());
  runSeconds(3.5);  // past the splash
  StartScene* title = runningLayer<StartScene>();
  ASSERT_NE(title, nullptr);
  // Calls the menu's handler directly, so the test does not depend on where the button lies.
  title->menuSkillCallback(nullptr);
  ASSERT_GT(framesUntil([this] { return runningLayer<LoadingScene>() != nullptr; }, 90), 0);
  auto load = std::find_if(backend->loads.begin(), backend->loads.end(),
                           [](const auto& l) { return l.path.ends_with(std::string("/") + kLoadingPicture); });
  ASSERT_NE(load, backend->loads.end());
  EXPECT_TRUE(load->ready) << "decoded as the loading screen began";
}

TEST_F(LoadingSceneTest, TheLastWorldsTexturesAreLetGoAndWhatIsShownIsKept) {
  store().setString("current_map_name", "home");
  openLoading();
  ASSERT_NE(dynamic_cast<HelloWorld*>(handOver()), nullptr);
  engine::TextureCache* cache = engine::TextureCache::getInstance();
  // Makes sure the picture really is in the cache now; otherwise finding it gone later would prove
  // nothing.
  ASSERT_NE(cache->getTextureForKey("du_img/ipad.png"), nullptr);
  // Something else still shows one of the home's pictures.
  engine::RefPtr<engine::Sprite> held(engine::Sprite::create("du_img/home/home_ditu.png"));
  // The sprite held above belongs to no scene; the reference alone keeps it, and through it the
  // texture, in use while the home goes away.
  store().setString("current_map_name", "map3");
  openLoading();
  // Up to the loading step, which preloads the battle's backdrop after letting go.
  ASSERT_GT(framesUntil([cache] { return cache->getTextureForKey("battle/map3.jpg") != nullptr; }, 60), 0);
  LoadingScene* loading = runningLayer<LoadingScene>();
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(cache->getTextureForKey("du_img/ipad.png"), nullptr);
  // Compares the texture objects themselves: a copy loaded again under the same name would fail,
  // as the old one should never have left the cache.
  EXPECT_EQ(cache->getTextureForKey("du_img/home/home_ditu.png"), held->getTexture());
  for (engine::Node* child : loading->getChildren()) {
    if (auto* picture = dynamic_cast<engine::Sprite*>(child)) {
      // The loading screen's own pictures are in use while the cleaning runs, so each must still
      // be cached under its name as the very texture that is drawn.
      EXPECT_EQ(cache->getTextureForKey(picture->getTexture()->getName()), picture->getTexture())
          << picture->getTexture()->getName();
    }
  }
  EXPECT_NE(dynamic_cast<MapScene*>(handOver()), nullptr);
}

// Leaves CG_ok unset, unlike the loading fixture, so the loading scene takes the way to the cut
// scene.
class CutSceneTest : public AppTest {};

TEST_F(CutSceneTest, TheFirstStartPlaysTheCutSceneAndSkippingEndsItForGood) {
  auto* audio = new engine::RecordingAudio();
  engine::AudioEngine::instance().setDevice(std::unique_ptr<engine::AudioDevice>(audio));
  // Drops whatever was recorded while the device was being installed, as the whole list is
  // compared below.
  audio->clear();
  director->replaceScene(LoadingScene::createScene());
  runFrames(1);
  EXPECT_EQ(runningLayer<LoadingScene>()->getChildrenCount(), 0u);  // nothing shown
  int frames = framesUntil([this] { return runningLayer<CG>() != nullptr; }, 30);
  // The wait above allows 30 frames, so the count is checked separately: the cut scene must follow
  // after three or four.
  EXPECT_GE(frames, 3);
  EXPECT_LE(frames, 4);
  runSeconds(0.2);
  const std::vector<std::string> music = {"stopMusic keep", "playMusic res/kaichangdonghua/piantou.mp3 once"};
  EXPECT_EQ(audio->lines(), music);
  // The key is written only when the cut scene ends; a player who quits midway has not used it up.
  EXPECT_FALSE(store().hasKey("CG_ok"));
  tap({20, 1260});  // the skip button's visible corner
  runFrames(1);
  EXPECT_EQ(store().getInt("CG_ok"), 1);
  EXPECT_NE(runningLayer<LoadingScene>(), nullptr);
  // The list is still the same two lines, so neither skipping nor the new loading scene may stop
  // or restart the music.
  EXPECT_EQ(audio->lines(), music);  // the music plays on
  engine::Layer* next = nullptr;
  framesUntil([&] { return (next = runningLayer<HelloWorld>()) != nullptr; }, 120);
  EXPECT_NE(next, nullptr);
}

TEST_F(CutSceneTest, TheCutSceneEndsByItselfAfter98Seconds) {
  director->replaceScene(CG::createScene());
  runFrames(1);
  // With the first frame, a little over 97.5 s have passed and the cut scene must still be up. One
  // second more crosses the 98 s mark, so its end is pinned to a window of one second.
  runSeconds(97.5);
  EXPECT_NE(runningLayer<CG>(), nullptr);
  runSeconds(1);
  EXPECT_EQ(store().getInt("CG_ok"), 1);
  EXPECT_NE(runningLayer<LoadingScene>(), nullptr);
}

TEST_F(CutSceneTest, TheTimelineMovesTheLayout) {
  director->replaceScene(CG::createScene());
  runFrames(1);
  CG* cg = runningLayer<CG>();
  engine::Node* layout = cg->getChildByName("kaichangdonghua");
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->getPosition(), engine::Vec2(337, 525));
  engine::Node* tomb = layout->getChildByName("tomb");
  ASSERT_NE(tomb, nullptr);
  // The tomb is still fully transparent at 3 s and fully opaque at 20 s, which is 3 plus 17.
  runSeconds(3);
  EXPECT_EQ(tomb->getOpacity(), 0);
  runSeconds(17);
  EXPECT_EQ(tomb->getOpacity(), 255);
}

// Whether a picture as large as the scene's frame is drawn whole, with nothing see-through over it.
bool showsAWholePicture(engine::Node* layout) {
  for (engine::Node* child : layout->getChildren()) {
    auto* picture = dynamic_cast<engine::Sprite*>(child);
    // Looks only at the layout's direct children. A picture counts if it is visible, fully opaque,
    // has a texture and measures at least 600 by 800; one in the middle of a fade does not.
    if (picture && picture->isVisible() && picture->getOpacity() == 255 && picture->getTexture() &&
        picture->getContentSize().width >= 600 && picture->getContentSize().height >= 800)
      return true;
  }
  return false;
}

TEST_F(CutSceneTest, EveryMomentOfTheCutSceneShowsAWholePicture) {
  director->replaceScene(CG::createScene());
  runFrames(1);
  engine::Node* layout = runningLayer<CG>()->getChildByName("kaichangdonghua");
  ASSERT_NE(layout, nullptr);
  std::set<std::string> shown;
  // 98 s are 2940 frames. Stopping three short keeps the loop inside the cut scene, so the layout
  // pointer fetched at the start stays good throughout.
  for (int frame = 0; frame < 98 * 30 - 3; ++frame) {
    ASSERT_TRUE(showsAWholePicture(layout)) << "no picture " << frame / 30.0 << " s in";
    // Gathers the names of the wide, opaque children over all frames. A single still picture would
    // pass the check above for the whole run, but gives only one name where at least five are
    // wanted.
    for (engine::Node* child : layout->getChildren())
      if (child->getOpacity() == 255 && child->getContentSize().width >= 600) shown.insert(child->getName());
    runFrames(1);
  }
  EXPECT_GE(shown.size(), 5u) << "the story changes pictures as it goes";
}

}  // namespace
