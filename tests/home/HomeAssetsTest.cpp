/*
 * Checks the asset pack against what the home code asks of it. Some expectations are written out
 * here as tables of nodes, callbacks, text keys and timelines; others are gathered by codeNames,
 * which scans the home's source text for quoted names and walks the building, facility and episode
 * tables. The tests then load layouts, figures and property lists from the pack and look each
 * expected name up. A last group compares data tables with each other, so that items asked for by
 * level-ups and recipes can be obtained from loot, market or trips.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/PropTable.h"
#include "common/MyClass.h"
#include "engine/base/Log.h"
#include "engine/figure/FigureData.h"
#include "engine/figure/FigureDataManager.h"
#include "engine/io/PropertyList.h"
#include "engine/io/SearchPaths.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetFinder.h"
#include "home/HomeMenuNames.h"
#include "home/economy/MarketTables.h"
#include "home/economy/WorkshopTables.h"
#include "home/story/StoryRunner.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestPaths.h"

namespace {

// The demo pack holds what the home scene builds from: its layouts with every node it looks up
// and every callback name its handlers answer, its figures, pictures, particles, texts and tables.
class HomeAssetsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Set after the base class has brought the engine up and before anything is loaded, since the
    // tests name their files relative to this root.
    engine::SearchPaths::instance().setRoot(GRAVELIGHT_ASSETS);
    engine::SearchPaths::instance().addSearchPath("res");  // as the game looks, for "hei.png" and "an.png"
    // Has to be registered before a layout is built: a test below casts the home map's root to
    // MyClass and fails if the loader made some other node.
    engine::LayoutLoader::getInstance().registerReader("MyClassReader", [] { return MyClassReader::getInstance(); });
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp: the figure data goes while the engine is still up, and
    // the search paths are reset last so that no later test inherits this root.
    engine::FigureDataManager::destroyInstance();
    EngineTest::TearDown();
    engine::SearchPaths::instance().reset();
  }
};

// The node at a path of names below the root ("an_Node/Button_cangku"), or null.
engine::Node* at(engine::Node* root, std::string_view path) {
  engine::Node* node = root;
  // A name that is not found makes the node null and ends the walk, so a broken path gives null at
  // whatever depth it breaks. An empty path gives the root itself.
  while (node && !path.empty()) {
    const size_t slash = path.find('/');
    node = node->getChildByName(path.substr(0, slash));
    // For "huo_de/Text_1" the first round looks up "huo_de" and leaves "Text_1". That has no
    // slash, so the second round takes it whole and empties the path, which ends the loop.
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return node;
}

// Walks the tree depth first. A node that is no widget adds no name, but its children are still
// visited; the set folds together widgets that share a callback.
void collectCallbacks(engine::Node* node, std::set<std::string>& names) {
  if (auto* widget = dynamic_cast<engine::Widget*>(node); widget && !widget->getCallbackName().empty())
    names.insert(widget->getCallbackName());
  for (engine::Node* child : node->getChildren()) collectCallbacks(child, names);
}

// What one layout file must provide: node paths as at() reads them, and callback names that may
// sit on any widget in the tree.
struct LayoutContents {
  const char* file;
  std::vector<std::string> nodes;
  std::vector<std::string> callbacks;
};

// prefix + n + suffix for n from first to last.
std::vector<std::string> numbered(const std::string& prefix, int first, int last, const std::string& suffix = "") {
  std::vector<std::string> names;
  // Both ends are included: numbered("sg_k", 1, 3) gives sg_k1, sg_k2 and sg_k3. A last below
  // first gives an empty list.
  for (int n = first; n <= last; ++n) names.push_back(prefix + std::to_string(n) + suffix);
  return names;
}

std::vector<std::string> joined(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// What the home's code names: the literal names its sources pass to the home map's lookups and
// the asset files they name, and the names its tables build (menu buttons, facilities, episodes).
struct CodeNames {
  // All three maps are filled with try_emplace, so a name used in several places keeps the first
  // one found, and a failure message points there.
  std::map<std::string, std::string> nodes;        // anywhere below the home map's root, with a place that names it
  std::map<std::string, std::string> menuButtons;  // children of "an_Node"
  std::map<std::string, std::string> files;        // pack files; a bare name may sit in any folder
};

// Every quoted argument of `call("...")` in the text, but those a format fills in ("%d").
std::vector<std::string> literalArguments(const std::string& text, const std::string& call) {
  std::vector<std::string> found;
  // The quote is part of the search text, so only calls whose argument starts as a literal right
  // after the bracket are found. A call with a variable is passed over, and names built from
  // tables are added by codeNames instead.
  const std::string opening = call + "(\"";
  for (size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at + 1)) {
    const size_t begin = at + opening.size();
    const size_t end = text.find('"', begin);
    // No closing quote means the rest of the text holds no further argument either.
    if (end == std::string::npos) break;
    const std::string argument = text.substr(begin, end - begin);
    if (!argument.empty() && argument.find('%') == std::string::npos) found.push_back(argument);
  }
  return found;
}

// Every quoted pack file name in the text: a plain path ending in one of the pack's extensions.
std::vector<std::string> quotedFileNames(const std::string& text) {
  static constexpr std::string_view kExtensions[] = {".png", ".jpg", ".plist", ".csb", ".ExportJson", ".ttf", ".fnt"};
  // The cast matters because isalnum is undefined for negative values, which a plain char takes
  // for bytes of non-ASCII text on many platforms.
  const auto plain = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || std::strchr("_./-", c); };
  std::vector<std::string> found;
  for (size_t open = text.find('"'); open != std::string::npos; open = text.find('"', open + 1)) {
    size_t end = open + 1;
    while (end < text.size() && plain(text[end])) ++end;
    // Drops an empty string, a run that reaches the end of the text, and one stopped by something
    // other than a quote, such as a space or a percent sign. The search then goes on from the next
    // quote, which may be the closing one of the same string.
    if (end == open + 1 || end >= text.size() || text[end] != '"') continue;
    const std::string name = text.substr(open + 1, end - open - 1);
    // The name must be longer than the extension, so a literal that is just ".png" does not count
    // as a file.
    if (std::any_of(std::begin(kExtensions), std::end(kExtensions),
                    [&](std::string_view e) { return name.size() > e.size() && name.ends_with(e); })) {
      found.push_back(name);
      // Jumps to the closing quote, which would otherwise be tried as the opening of another
      // string.
      open = end;
    }
  }
  return found;
}

void scanSources(CodeNames& names) {
  const std::filesystem::path home = std::filesystem::path(GRAVELIGHT_SOURCES) / "home";
  // Takes in the subfolders too. A missing folder makes the iterator throw, so the test fails
  // instead of passing with nothing read.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(home)) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    std::ifstream in(entry.path());
    // The extra brackets around the first argument keep this from being parsed as the declaration
    // of a function.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string where = std::filesystem::relative(entry.path(), GRAVELIGHT_SOURCES).string();
    // Literals passed to homeNode may sit anywhere below the map's root, while those passed to
    // menuButton and pressButton have to be children of "an_Node". They go into separate maps
    // because the test checks them in these two ways.
    for (const std::string& name : literalArguments(text, "homeNode")) names.nodes.try_emplace(name, where);
    for (const char* call : {"menuButton", "pressButton"})
      for (const std::string& name : literalArguments(text, call)) names.menuButtons.try_emplace(name, where);
    for (const std::string& name : quotedFileNames(text)) names.files.try_emplace(name, where);
  }
}

void nameEpisodeRows(CodeNames& names) {
  constexpr int kLastEpisode = 99;
  int episodes = 0;
  // Numbers without an episode give null and are skipped, so gaps in the numbering do no harm. An
  // episode numbered above the limit would go unchecked.
  for (int number = 0; number <= kLastEpisode; ++number) {
    const StoryEpisode* episode = storyEpisode(number);
    if (!episode) continue;
    ++episodes;
    const std::string where = "episode " + std::to_string(number);
    for (const StoryRow& row : episode->rows) {
      switch (row.kind) {
        case RowKind::Moves:
          // Only a row with a negative figure names a map node by its key; with a figure of 0 or
          // more, the key is not taken as a node name.
          if (row.figure < 0) names.nodes.try_emplace(row.key, where);
          break;
        case RowKind::Particle:
        case RowKind::Unparent:
        case RowKind::ShowNode:
          names.nodes.try_emplace(row.key, where);
          break;
        case RowKind::Reveal:
          // The key of a Reveal row lacks the "Button_" prefix, whereas a RedDot row carries the
          // full node name.
          names.menuButtons.try_emplace("Button_" + row.key, where);
          break;
        case RowKind::RedDot:
          names.menuButtons.try_emplace(row.key, where);
          break;
        default:
          break;
      }
    }
  }
  // Guards against an empty walk: if no episode were returned, there would be no names to check
  // and the tests would pass without testing this part.
  EXPECT_GT(episodes, 10) << "the episodes were not walked";
}

CodeNames codeNames() {
  CodeNames names;
  scanSources(names);
  for (const auto& pair : kBuildingButtons) names.menuButtons.try_emplace(pair[1], "the building buttons");
  // Facilities count from 1, so the entry at index 0 of the word table is not read.
  for (int f = 1; f <= kFacilities; ++f) {
    const workshop_tables::FacilityWords& words = workshop_tables::kFacilityWords[f];
    for (const char* button : {words.button, words.site, words.redDot})
      names.menuButtons.try_emplace(button, "facility " + std::to_string(f));
    // The decoration word is a format that takes the level, so each facility adds three node
    // names. They may sit anywhere on the map, unlike the button, site and red dot above.
    for (int level = 1; level <= 3; ++level)
      names.nodes.try_emplace(engine::format(words.decoration, level), "facility " + std::to_string(f));
  }
  nameEpisodeRows(names);
  return names;
}

// The expected contents of the layouts, written by hand. A layout without callbacks has an empty
// list, and its widgets may still carry some: the test looks for missing names, not for extra
// ones.
std::vector<LayoutContents> layouts() {
  return {
      {"res/MainScene.csb",
       {"huo_de/Text_1", "huo_de/Huo_de_node"},
       {"quanping_an", "quanpingX", "Button_1",     "Button_2",     "an_yxg",        "an_yxk",      "an_sd",
        "an_cj",       "an_phb",    "an_hd",        "an_bwl",       "an_home",       "an_cangku",   "an_tansuo",
        "an_xiamu",    "an_jishi",  "an_diaoyu",    "an_jiaoyi",    "an_suangua",    "an_liandong", "an_zhizuo",
        "an_pengren",  "an_zhiyao", "an_zhiyao_fx", "an_zhizuo_fx", "an_pengren_fx", "an_huode_ok"}},
      {"res/suangua.csb",
       {"Node_1", "Text_t2", "Panel_an1", "Panel_an2", "Panel_1", "suangua_zitiao", "suangua_zitiao/Text_time",
        "Panel_5", "Panel_5/Text_p"},
       {"X", "wen", "fenxiang", "suangua", "gm1", "gm2", "gm3", "queding", "cx"}},
      {"res/diaoyu.csb",
       {"Node_5", "Node_5_0", "Node_5_1", "diaoyu_guang", "Node_shui", "Panel_2", "Panel_yugan", "textkuang",
        "textkuang/Text_t1", "textkuang/Text_t2", "Button_1"},
       {"wen", "X", "er0", "er1", "er2", "an_d"}},
      {"res/yugan.csb", {"Node_yugou", "Node_lianyi"}, {}},
      {"res/help.csb", {"kuang1", "kuang1/help_name", "kuang1/help_Text", "kuang1/kuang2", "kuang1/kuang3"}, {}},
  };
}

TEST_F(HomeAssetsTest, EveryLayoutHoldsTheNodesAndCallbacksTheHomeUses) {
  for (const LayoutContents& layout : layouts()) {
    engine::Node* root = engine::LayoutLoader::getInstance().createNode(layout.file);
    // Stops the test here, because collectCallbacks reads through the pointer without checking it.
    ASSERT_NE(root, nullptr) << layout.file;
    for (const std::string& path : layout.nodes) EXPECT_NE(at(root, path), nullptr) << layout.file << ": " << path;
    std::set<std::string> callbacks;
    collectCallbacks(root, callbacks);
    for (const std::string& name : layout.callbacks)
      EXPECT_EQ(callbacks.count(name), 1u) << layout.file << ": " << name;
  }
}

TEST_F(HomeAssetsTest, TheHomeMapHasItsFigureLayerAndTaggedFacilities) {
  // The cast gives null both for a layout that fails to load and for a root that is not a MyClass,
  // so the check below covers the two at once.
  auto* root = dynamic_cast<MyClass*>(engine::LayoutLoader::getInstance().createNode("res/MainScene.csb"));
  ASSERT_NE(root, nullptr);
  EXPECT_NE(root->getChildByTag(14785), nullptr);
  engine::Node* menu = root->getChildByName("an_Node");
  ASSERT_NE(menu, nullptr);
  // Facility n is found by the tag 66000 + n among the direct children of the menu, so moving one
  // into a subgroup would make this fail.
  for (int facility = 1; facility <= 3; ++facility) EXPECT_NE(menu->getChildByTag(66000 + facility), nullptr);
  // Hidden until the game shows them: the items popup far left, the promotion panel and the
  // full-screen buttons out of the way.
  EXPECT_LT(root->getChildByName("huo_de")->getPosition().x, -720);
  EXPECT_FALSE(root->getChildByName("Panel_1")->isVisible());
  EXPECT_FALSE(root->getChildByName("quanping_an")->isVisible());
}

TEST_F(HomeAssetsTest, PastimeTimelinesReachTheFramesTheyArePlayedAt) {
  // lastFrame is the least length a timeline may have; a longer one passes as well.
  const struct {
    const char* file;
    int lastFrame;
  } timelines[] = {{"res/yugan.csb", 250}, {"res/shui.csb", 28}, {"res/yu.csb", 7}, {"res/yu2.csb", 7},
                   {"res/yu3.csb", 7},     {"res/yu4.csb", 7},   {"res/yu5.csb", 7}};
  for (const auto& t : timelines) {
    engine::ActionTimeline* timeline = engine::LayoutLoader::getInstance().createTimeline(t.file);
    ASSERT_NE(timeline, nullptr) << t.file;
    EXPECT_GE(timeline->getDuration(), t.lastFrame) << t.file;
  }
}

TEST_F(HomeAssetsTest, EveryFigureModelBuildsWithItsTimeline) {
  std::vector<std::string> models = {"laotou", "huangbaopangzi", "lansejunren", "juqing4", "juqing5", "juqing6"};
  // 39 numbers less the two left out make 37, and with the six named models that is the 43
  // asserted below. Adding or dropping a model means changing that number too.
  for (int c = 0; c < 39; ++c)
    if (c != 26 && c != 38) models.push_back("renwu" + std::to_string(c));
  ASSERT_EQ(models.size(), 43u);
  for (const std::string& model : models) {
    const std::string file = "renwudongzuo/" + model + ".csb";
    engine::Node* figure = engine::LayoutLoader::getInstance().createNode(file);
    ASSERT_NE(figure, nullptr) << file;
    // A file can load and still hold no parts, which a check for null alone would not notice.
    EXPECT_FALSE(figure->getChildren().empty()) << file;
    engine::ActionTimeline* timeline = engine::LayoutLoader::getInstance().createTimeline(file);
    ASSERT_NE(timeline, nullptr) << file;
    EXPECT_GE(timeline->getDuration(), 200) << file;
  }
}

TEST_F(HomeAssetsTest, TheFortuneTellerHasItsIdleAndDrawMovements) {
  auto* figures = engine::FigureDataManager::getInstance();
  // Asserted because the figure looked up next comes from these files; without them the later
  // failures would only hide the cause.
  ASSERT_TRUE(figures->addFigureFileInfo("du_img/suangua/suangua0.png", "du_img/suangua/suangua0.plist",
                                         "du_img/suangua/suangua.ExportJson"));
  auto data = figures->getFigureData("suangua");
  ASSERT_NE(data, nullptr);
  // An index of 0 is a valid first movement, so the test is for not negative, not for above zero.
  EXPECT_GE(data->animationIndex("1"), 0);
  EXPECT_GE(data->animationIndex("2"), 0);
}

TEST_F(HomeAssetsTest, TheHomeMapHoldsEveryNodeTheCodeLooksUp) {
  const CodeNames names = codeNames();
  // A scan that found little would leave the loops below with almost nothing to check, so the test
  // demands a fair number of names first.
  ASSERT_GT(names.menuButtons.size(), 15u) << "the sources were not read";
  engine::Node* root = engine::LayoutLoader::getInstance().createNode("res/MainScene.csb");
  ASSERT_NE(root, nullptr);
  engine::Node* menu = root->getChildByName("an_Node");
  ASSERT_NE(menu, nullptr);
  // Plain nodes may be at any depth, hence the search through the whole tree. Menu buttons are
  // looked up as direct children only, so one that sits deeper fails.
  for (const auto& [name, where] : names.nodes)
    EXPECT_NE(engine::seekNodeByName(root, name), nullptr) << name << " (" << where << ")";
  for (const auto& [name, where] : names.menuButtons)
    EXPECT_NE(menu->getChildByName(name), nullptr) << "an_Node/" << name << " (" << where << ")";
}

// Names with a folder are looked up as the game looks them up; a bare name, which the code joins
// to a folder of its own, must be somewhere in the pack.
TEST_F(HomeAssetsTest, EveryFileTheCodeNamesIsInThePack) {
  const CodeNames names = codeNames();
  // The same guard as for the node names: a scan that read nothing must not count as a pass.
  ASSERT_GT(names.files.size(), 40u) << "the sources were not read";
  std::set<std::string> bareNames;
  // Collects the last part of each path in the pack, in any folder. The set holds a name once even
  // when several folders have a file of that name.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(GRAVELIGHT_ASSETS))
    bareNames.insert(entry.path().filename().string());
  // A slash decides how a name is checked. "res/help.csb" has to resolve through the search paths,
  // while "hei.png" passes if a file of that name lies anywhere in the pack.
  for (const auto& [file, where] : names.files) {
    const bool found =
        file.find('/') == std::string::npos ? bareNames.count(file) == 1 : engine::SearchPaths::instance().exists(file);
    EXPECT_TRUE(found) << file << " (" << where << ")";
  }
  // The scan sees only whole quoted names, so pictures numbered 1 to 13 are checked here by
  // building each name.
  for (const std::string& card : numbered("du_img/suangua_z", 1, 13, ".jpg"))
    EXPECT_TRUE(engine::SearchPaths::instance().exists(card)) << card;
}

TEST_F(HomeAssetsTest, EveryTextKeyTheHomeLooksUpIsInTheTexts) {
  const engine::Value::Map texts = engine::readPropertyListFile("text.xml");
  std::vector<std::string> keys = {
      "ERR_9",        "ERR_10",        "ERR_gongneng_closed_1", "HuoDeWP1",        "HuoDeWP2",
      "ShiQuWuPin",   "ChengJiu_text", "ChengJiu_text1",        "sg_q0",           "sg_gm",
      "diaoyu_yuer",  "diaoyu_yuer1",  "DiaoYu_lagan",          "DiaoYu_shuaigan", "DiaoYu_1",
      "heishi_huode", "heishi_huode1", "heishi_qianbugou",      "ZZ_ewaihuode"};
  // Each page needs two texts, so "renwu" adds help_renwu_name and help_renwu_text.
  for (const char* page :
       {"renwu", "diaoyu", "jiaoyi", "tansuo", "xiamu", "gongjutai", "caoyaotai", "zaotai", "jishi", "suangua"}) {
    keys.push_back(std::string("help_") + page + "_name");
    keys.push_back(std::string("help_") + page + "_text");
  }
  // The old list goes in as the first part and is copied before the assignment replaces it, so the
  // fixed keys are kept and the numbered series follow.
  keys = joined({keys, numbered("sg_k", 1, 3), numbered("sg_g", 1, 13), numbered("sg_t", 1, 8), numbered("sg_q", 1, 3),
                 numbered("DiaoYu_0_", 1, 6)});
  for (const std::string& key : keys) {
    const engine::Value* found = texts.find(key);
    // Asserted because the next line reads through the pointer. A missing key and an empty text
    // are reported separately.
    ASSERT_NE(found, nullptr) << key;
    EXPECT_FALSE(found->asString().empty()) << key;
  }
}

TEST_F(HomeAssetsTest, TheRosterHolds39CharactersWithEveryAttribute) {
  const engine::Value::Map roster = engine::readPropertyListFile("qzr/rw.xml");
  // The roster is flat: an attribute of character c is stored under its two-letter key followed by
  // the number, so "ab" of character 12 is "ab12".
  const char* const keys[] = {"aa", "ab", "ac", "ad", "ae", "af", "ag", "ah", "ai", "ar", "aj", "ak", "al", "am",
                              "an", "ao", "ap", "aq", "bb", "bc", "bd", "be", "bf", "bg", "bi", "bj", "bk", "bl",
                              "bm", "bn", "bp", "bq", "br", "bs", "bt", "bu", "cb", "cc", "cd", "ce", "cf", "cg",
                              "ci", "cj", "ck", "cl", "cm", "cn", "cp", "cq", "cr", "cs", "ct", "cu", "da", "db",
                              "dc", "dd", "de", "df", "dg", "dh", "di", "dj", "dk", "dl", "dm", "dn"};
  for (int c = 0; c < 39; ++c) {
    for (const char* key : keys) EXPECT_TRUE(roster.contains(key + std::to_string(c))) << key << c;
    EXPECT_FALSE(roster.at("aa" + std::to_string(c)).asString().empty()) << c;
  }
  // With the loop above this pins the roster to numbers 0 to 38; a fortieth character has to come
  // with a change to the tests that loop to 39.
  EXPECT_FALSE(roster.contains("aa39"));
}

// A story that reads as another's with only the name changed tells the player nothing of either.
TEST_F(HomeAssetsTest, NoTwoRosterStoriesAreAlikeButForTheName) {
  const engine::Value::Map roster = engine::readPropertyListFile("qzr/rw.xml");
  // Maps each story, with the name taken out, to the first character that has it.
  std::map<std::string, int> teller;
  for (int c = 0; c < 39; ++c) {
    const std::string name = roster.at("aa" + std::to_string(c)).asString();
    std::string story = roster.at("ac" + std::to_string(c)).asString();
    // The check for an empty name is needed for the loop to end: searching for an empty string
    // finds it at position 0 each time, and the text would grow without limit.
    for (size_t at = story.find(name); !name.empty() && at != std::string::npos; at = story.find(name))
      story.replace(at, name.size(), "<name>");
    // When the story is already there, try_emplace leaves the entry alone and returns it, so the
    // message can name both characters.
    const auto [it, added] = teller.try_emplace(story, c);
    EXPECT_TRUE(added) << "characters " << it->second << " and " << c << ": \"" << story << "\"";
  }
}

// Every item that some table of the game hands the player: loot, the market's goods and exchanges,
// the workshop's products and the exploration trips' finds.
std::set<int> itemsThePlayerCanHave() {
  std::set<int> items;
  // The list holds functions, not tables; the inner loop calls each one to get its rows.
  for (auto rows :
       {catalog::propRows_1, catalog::propRows_2, catalog::propRows_3, catalog::propRows_4_story,
        catalog::propRows_4_monsters, catalog::propRows_5_low, catalog::propRows_5_mid, catalog::propRows_5_monsters,
        catalog::propRows_5_high, catalog::propRows_6, catalog::propRows_listed})
    for (const catalog::PropRow& row : rows()) items.insert(row.drop.itemId);
  for (const auto& good : market_tables::kGoods) items.insert(good.item);
  // Lists are numbered from kFirstList, so the loop runs over kLists numbers from there and not
  // from zero.
  for (int list = market_tables::kFirstList; list < market_tables::kFirstList + market_tables::kLists; ++list)
    for (const auto& entry : market_tables::targetList(list)) items.insert(entry.item);
  for (const auto& recipe : workshop_tables::kRecipeTable) items.insert(recipe.product);
  for (const auto& [key, entry] : engine::readPropertyListFile("qzr/tansuo.xml")) items.insert(entry["id"].asInt());
  return items;
}

// A level-up that asks for an item nothing gives can never be paid: the character stays below it.
TEST_F(HomeAssetsTest, EveryOwnLevelUpItemOfTheRosterCanBeHad) {
  const engine::Value::Map roster = engine::readPropertyListFile("qzr/rw.xml");
  const std::set<int> had = itemsThePlayerCanHave();
  for (int c = 0; c < 39; ++c) {
    // The keys are spelled out because the run from "bb" to "bn" skips "bh" and cannot be counted
    // through.
    for (const char* key : {"bb", "bc", "bd", "be", "bf", "bg", "bi", "bj", "bk", "bl", "bm", "bn"}) {
      const int item = roster.at(key + std::to_string(c)).asInt();
      // A negative number marks a place that asks for nothing.
      if (item < 0) continue;
      EXPECT_TRUE(had.contains(item)) << "character " << c << " " << key << ": item " << item;
    }
  }
}

TEST_F(HomeAssetsTest, ExplorationYieldsCoverSitesZeroToEight) {
  const engine::Value::Map yields = engine::readPropertyListFile("qzr/tansuo.xml");
  // An empty map would skip the loop, so the size is asserted before the rows are read.
  ASSERT_GT(yields.size(), 0u);
  EXPECT_LE(yields.size(), 100u);  // the home's yield table has 100 rows
  std::set<int> sites;
  for (const auto& [key, entry] : yields) {
    const engine::Value::Map& row = entry.asMap();
    for (const char* field : {"id", "tansuoid", "min", "max", "jilv"}) EXPECT_TRUE(row.contains(field)) << key;
    // Equal values are allowed and give a fixed amount.
    EXPECT_LE(row.at("min").asInt(), row.at("max").asInt()) << key;
    EXPECT_GT(row.at("jilv").asFloat(), 0) << key;
    sites.insert(row.at("tansuoid").asInt());
  }
  // Comparing whole sets catches both a site without any yield and a row that names a site outside
  // 0 to 8.
  EXPECT_EQ(sites, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

// The bell artefact's recipe asks three bronze bells, and the tombs give two, each once: unless a
// trip can find them again, the artefact can never be made.
TEST_F(HomeAssetsTest, TheBellArtefactsMaterialsAreFoundOnTrips) {
  constexpr int kBellArtefact = 196;
  std::set<int> found;
  for (const auto& [key, entry] : engine::readPropertyListFile("qzr/tansuo.xml")) found.insert(entry["id"].asInt());
  // The recipe is searched for by its product, not by its position, so the table can be reordered
  // without touching this test.
  const auto recipe = std::find_if(workshop_tables::kRecipeTable.begin(), workshop_tables::kRecipeTable.end(),
                                   [](const auto& row) { return row.product == kBellArtefact; });
  // Asserted because the loop below reads through the iterator, which must not be done at the end
  // of the table.
  ASSERT_NE(recipe, workshop_tables::kRecipeTable.end());
  for (const workshop_tables::Material& material : recipe->materials) {
    // A recipe with fewer materials fills its unused places with negative ids.
    if (material.id < 0) continue;
    EXPECT_TRUE(found.contains(material.id)) << "material " << material.id;
  }
}

TEST_F(HomeAssetsTest, TheMerchantsHave49Lines) {
  const engine::Value::Map lines = engine::readPropertyListFile("shangjia.xml");
  for (int n = 0; n < 49; ++n) EXPECT_FALSE(lines.at("a" + std::to_string(n)).asString().empty()) << n;
  // The loop shows that a0 to a48 are there; the equal size rules out any line beyond them.
  EXPECT_EQ(lines.size(), 49u);
}

// The items a resident's own levels ask for (levels 0 to 3, three places each; -1 for none).
std::vector<std::vector<int>> ownLevelUpItems(const engine::Value::Map& roster, int c) {
  const char* const keys[] = {"bb", "bc", "bd", "be", "bf", "bg", "bi", "bj", "bk", "bl", "bm", "bn"};
  // There are four entries even for a resident that asks for nothing, so callers can index levels
  // 0 to 3; an entry may be empty.
  std::vector<std::vector<int>> levels(4);
  for (int k = 0; k < 12; ++k) {
    const int item = roster.at(keys[k] + std::to_string(c)).asInt();
    // Three keys in a row belong to one level: "bf" is at k = 4, and 4 / 3 = 1 puts it on level 1.
    // Places with -1 are dropped, so a level's list holds up to three items.
    if (item != -1) levels[k / 3].push_back(item);
  }
  return levels;
}

TEST_F(HomeAssetsTest, EveryOwnLevelUpItemIsOneTheGameGives) {
  // Narrower than itemsThePlayerCanHave: market exchanges and workshop products are left out, so
  // an item that only those provide passes the earlier test and fails here.
  std::set<int> given;
  for (auto rows :
       {catalog::propRows_1, catalog::propRows_2, catalog::propRows_3, catalog::propRows_4_story,
        catalog::propRows_4_monsters, catalog::propRows_5_low, catalog::propRows_5_mid, catalog::propRows_5_monsters,
        catalog::propRows_5_high, catalog::propRows_6, catalog::propRows_listed}) {
    for (const catalog::PropRow& row : rows()) given.insert(row.drop.itemId);
  }
  for (const market_tables::Good& good : market_tables::kGoods) given.insert(good.item);
  for (const auto& [key, entry] : engine::readPropertyListFile("qzr/tansuo.xml")) {
    given.insert(entry.asMap().at("id").asInt());
  }
  const engine::Value::Map roster = engine::readPropertyListFile("qzr/rw.xml");
  for (int c = 0; c < 39; ++c) {
    for (const std::vector<int>& items : ownLevelUpItems(roster, c)) {
      for (int item : items) EXPECT_TRUE(given.contains(item)) << "resident " << c << " asks item " << item;
    }
  }
}

// A party must be raised twice on the first tomb to pass its king, and once more by the second
// tomb's guards: a resident's own levels ask only for what the market sells by then (the first
// two levels by the first tomb, the third by the second, the fourth by the third).
TEST_F(HomeAssetsTest, EachOwnLevelAsksForWhatTheMarketSellsByItsTomb) {
  // Maps each item of the market to the progress its good asks for.
  std::map<int, int> firstProgress;
  for (const market_tables::Good& good : market_tables::kGoods) firstProgress[good.item] = good.minJD;
  const engine::Value::Map roster = engine::readPropertyListFile("qzr/rw.xml");
  for (int c = 0; c < 39; ++c) {
    const std::vector<std::vector<int>> levels = ownLevelUpItems(roster, c);
    for (int level = 0; level < 4; ++level) {
      for (int item : levels[level]) {
        // The assertion has to come first: operator[] below would insert a missing item with
        // progress 0, and the comparison would then pass.
        ASSERT_TRUE(firstProgress.contains(item)) << "resident " << c << " level " << level << " item " << item;
        // Levels 0 and 1 both allow progress 1, level 2 allows 2 and level 3 allows 3. An item
        // with a minJD of 2 is therefore too early on level 1 and fine on level 2.
        EXPECT_LE(firstProgress[item], std::max(1, level))
            << "resident " << c << " level " << level << " item " << item;
      }
    }
  }
}

}  // namespace
