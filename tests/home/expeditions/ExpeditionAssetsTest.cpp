/*
 * Loads the demo pack's layouts and text tables through the engine's own loaders and checks them
 * as data, with no panel opened. The fixture sets the asset root, the search path and the custom
 * reader before each test, and every test then loads what it needs afresh, so they share no nodes
 * and can run in any order. One test walks a table of layouts for names and callbacks, three
 * compare positions inside a layout, and two check wording. The helpers above the tests build the
 * lists of expected names and gather the callbacks found.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "common/MyClass.h"
#include "engine/base/Log.h"
#include "engine/io/PropertyList.h"
#include "engine/io/SearchPaths.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetFinder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestPaths.h"

namespace {

// The demo pack's expedition and descent layouts hold every node the panels look up and every
// callback name their handlers answer.
class ExpeditionAssetsTest : public testing_support::EngineTest {
 protected:
  // The base setup goes first, then the paths, then the reader, all before a test body calls
  // createNode or reads a property list. Layouts are named with their res/ prefix and the text
  // tables without it.
  void SetUp() override {
    EngineTest::SetUp();
    engine::SearchPaths::instance().setRoot(GRAVELIGHT_ASSETS);
    engine::SearchPaths::instance().addSearchPath("res");
    // The lambda puts off fetching the reader until the loader asks for it; registering by name
    // has to come before the first layout that uses that name.
    engine::LayoutLoader::getInstance().registerReader("MyClassReader", [] { return MyClassReader::getInstance(); });
  }
  // The search paths are a singleton that outlives the fixture, so they are reset here to keep
  // this root from leaking into the next test.
  void TearDown() override {
    EngineTest::TearDown();
    engine::SearchPaths::instance().reset();
  }
};

// Walks the whole tree depth first, going through plain nodes too, since a widget may hang under
// one. The set folds repeats together: a callback carried by two widgets is found once. The node
// must not be null.
void collectCallbacks(engine::Node* node, std::set<std::string>& names) {
  if (auto* widget = dynamic_cast<engine::Widget*>(node); widget && !widget->getCallbackName().empty())
    names.insert(widget->getCallbackName());
  for (engine::Node* child : node->getChildren()) collectCallbacks(child, names);
}

// Both ends are included: "an%d" from 1 to 3 gives an1, an2, an3. A last below first gives an
// empty list. The pattern takes exactly one integer.
std::vector<std::string> numbered(const char* pattern, int first, int last) {
  std::vector<std::string> names;
  for (int n = first; n <= last; ++n) names.push_back(engine::format(pattern, n));
  return names;
}

// Keeps the order of the parts and any repeats, so a fixed list and several numbered runs can
// stand in one table entry.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST_F(ExpeditionAssetsTest, EveryPanelLayoutHoldsItsNodesAndCallbacks) {
  // What one layout must hold at least; further nodes or callbacks in the file do not fail the
  // test.
  struct Layout {
    const char* file;
    std::vector<std::string> nodes;
    std::vector<std::string> callbacks;
  };
  // Nodes and callbacks are checked as two separate lists, not as pairs. Their numbering may
  // differ within a layout: the forty Button_a nodes run from 0 to 39, while the forty callbacks
  // beside them run from an1 to an40.
  const Layout layouts[] = {
      {"res/tansuo.csb",
       joined({{"ScrollView_1", "Panel_1"},
               numbered("Button_%d", 0, 8),
               numbered("Text_t_%d", 0, 8),
               numbered("Text_n_%d", 0, 8),
               numbered("Text_r_%d", 0, 8)}),
       joined({{"wen", "X"}, numbered("an%d", 0, 8)})},
      {"res/tansuo_xuanren.csb",
       joined(
           {{"ScrollView_jia", "Panel_2", "ScrollView_wai", "Panel_2_0", "Panel_wpz", "Panel_wpy", "Text_d", "Text_1",
             "Text_1_2", "Text_1_0_0_0", "Text_rycl_0", "Text_rycl", "Text_wpcl", "Text_c_0", "Panel_3", "Panel_4"},
            numbered("Button_a_%d", 0, 39),
            numbered("Textx_%d", 0, 39),
            numbered("Button_b_%d", 0, 39),
            numbered("Texts_%d", 0, 39),
            numbered("Button_zwp_%d", 0, 9),
            numbered("Button_ywp_%d", 0, 9)}),
       joined({{"wen", "X", "wupin", "renyuan", "zd", "ok"},
               numbered("an%d", 1, 40),
               numbered("ab%d", 1, 40),
               numbered("zw%d", 0, 9),
               numbered("yw%d", 0, 9)})},
      {"res/guaji_jiesuan.csb", {"ScrollView_1", "Panel_wp"}, {"an_X"}},
      {"res/xiamu_chufa.csb",
       {"Text_tsd1", "Text_tsd2", "ts_jindutiao_1", "ts_jindutiao_2", "Button_3", "Button_4", "Button_5", "Panel_1"},
       joined({{"wen", "buy", "likai", "goumai", "X"}, numbered("an%d", 1, 5)})},
      {"res/xiamu_xuanren.csb",
       joined({{"Panel_2_8", "ScrollView_wai", "Panel_2_0", "Text_FZ"},
               numbered("Button_a_%d", 0, 5),
               numbered("Button_b_%d", 0, 39)}),
       joined({{"wen", "X", "ok"}, numbered("an%d", 1, 6), numbered("ab%d", 1, 40)})},
      {"res/xiamu_wupin.csb",
       {"ScrollView_sh", "Panel_sh", "ScrollView_wo", "Panel_wo", "Text_FZ", "Button_22", "Panel_xiangqing",
        "Panel_tanchuang", "Text_t1", "Text_t2", "Text_at", "Text_n", "Node_img", "Slider_1"},
       {"wen", "back", "X", "ok", "sq0", "sq1", "sq2", "Nb_jia", "Nb_jian", "NB_ok", "ZX"}},
      {"res/renwu.csb",
       joined({{"ScrollView_wai",  "Panel_2_0",  "kuang",     "Text_name",    "Text_n",         "Text_x",
                "Text_g",          "Text_s",     "Text_b",    "Text_sl",      "Text_fz",        "Text_jn",
                "Text_tf",         "Node_xing",  "Node_k1",   "Node_k2",      "Node_k3",        "lv_dian",
                "Panel_xiangqing", "Panel_1",    "Text_ming", "Text_jianjie", "Text_xiangqing", "Text_name2",
                "Text_x_0",        "Text_x_0_0", "Text_g_0",  "Text_g_0_0",   "Text_s_0",       "Text_b_0",
                "Text_lv",         "Node_4",     "Node_7",    "Panel_2",      "renwu_jian_1"},
               numbered("Button_b_%d", 0, 39),
               numbered("Node_p%d", 0, 2),
               numbered("Text_wp_n%d", 0, 2),
               numbered("Text_wp_s%d", 0, 2),
               numbered("cl_%d", 0, 3)}),
       joined(
           {{"wen", "openup", "jn", "tf", "X_X", "upok", "ZX", "X"}, numbered("ab%d", 1, 40), numbered("wa%d", 0, 2)})},
  };
  for (const Layout& layout : layouts) {
    engine::Node* root = engine::LayoutLoader::getInstance().createNode(layout.file);
    // A layout that fails to load ends the test, as the walks below need a root. Missing names
    // only record a failure, so one run reports them all.
    ASSERT_NE(root, nullptr) << layout.file;
    for (const std::string& name : layout.nodes)
      EXPECT_NE(engine::seekNodeByName(root, name), nullptr) << layout.file << ": " << name;
    // A fresh set for each layout, so that a callback found in one file cannot stand in for its
    // absence in another.
    std::set<std::string> callbacks;
    collectCallbacks(root, callbacks);
    for (const std::string& name : layout.callbacks)
      EXPECT_EQ(callbacks.count(name), 1u) << layout.file << ": " << name;
  }
  // The backpack's artefact slots are the root's children tagged 300 to 302.
  engine::Node* backpack = engine::LayoutLoader::getInstance().createNode("res/xiamu_wupin.csb");
  for (int tag = 300; tag <= 302; ++tag) EXPECT_NE(backpack->getChildByTag(tag), nullptr) << tag;
  // Maps 3 to 5 wait for a purchase.
  engine::Node* maps = engine::LayoutLoader::getInstance().createNode("res/xiamu_chufa.csb");
  for (const char* name : {"Button_3", "Button_4", "Button_5"})
    EXPECT_FALSE(engine::seekNodeByName(maps, name)->isVisible());
}

// The lowest edge, in the layout's space, of the buttons `pattern` numbers 0 to count - 1.
float lowestEdge(engine::Node* root, const char* pattern, int count) {
  // Starts above any real coordinate, so the first button found replaces it. With no button found
  // it is returned as it is.
  float lowest = 1e9f;
  for (int k = 0; k < count; ++k) {
    engine::Node* button = engine::seekNodeByName(root, engine::format(pattern, k));
    // A fatal assertion needs a function returning void, so a missing button is recorded as a
    // failure and then skipped.
    EXPECT_NE(button, nullptr) << engine::format(pattern, k);
    if (!button) continue;
    const engine::Rect box = button->getBoundingBox();
    // A bounding box is in its parent's space, and the buttons may hang under different parents.
    // Going through world space into the root's makes their lower corners comparable.
    lowest = std::min(lowest, root->convertToNodeSpace(button->getParent()->convertToWorldSpace(box.origin)).y);
  }
  return lowest;
}

// The tools tab's second row of slots ends above the site's line and its figures under it.
TEST_F(ExpeditionAssetsTest, TheSitesLineLiesUnderTheToolSlots) {
  engine::Node* root = engine::LayoutLoader::getInstance().createNode("res/tansuo_xuanren.csb");
  ASSERT_NE(root, nullptr);
  // Ten buttons, 0 to 9, the same run the layout table asks for.
  const float slots = lowestEdge(root, "Button_ywp_%d", 10);
  for (const char* name : {"Text_c_0", "Text_rycl_0", "Text_rycl", "Text_wpcl"}) {
    auto* text = dynamic_cast<engine::Text*>(engine::seekNodeByName(root, name));
    ASSERT_NE(text, nullptr) << name;
    // Half the font size above the position stands for the top of text anchored at its middle:
    // size 20 at y 100 reaches 110. Touching the slots' edge still passes.
    EXPECT_LE(text->getPosition().y + text->getFontSize() / 2, slots) << name;
  }
}

// A roster row scrolled up passes under the party's places, never over their second row.
TEST_F(ExpeditionAssetsTest, TheDescentRosterEndsUnderThePartysPlaces) {
  engine::Node* root = engine::LayoutLoader::getInstance().createNode("res/xiamu_xuanren.csb");
  ASSERT_NE(root, nullptr);
  engine::Node* list = engine::seekNodeByName(root, "ScrollView_wai");
  ASSERT_NE(list, nullptr);
  // The list's top may meet the lowest edge of places 0 to 5 but not rise above it.
  EXPECT_LE(list->getBoundingBox().getMaxY(), lowestEdge(root, "Button_a_%d", 6));
}

// The game lays an artefact's 84-point icon from its holder's corner; the holder puts it in the
// middle of the slot's frame.
TEST_F(ExpeditionAssetsTest, AnArtefactsIconSitsInTheMiddleOfItsSlot) {
  constexpr float kIcon = 84;
  engine::Node* root = engine::LayoutLoader::getInstance().createNode("res/xiamu_wupin.csb");
  ASSERT_NE(root, nullptr);
  // Slot k pairs the root's child tagged 300 + k with the frame named sq_kuang and k. A frame
  // centred at x 142 needs its holder at x 100, since half the icon is 42.
  for (int k = 0; k < 3; ++k) {
    engine::Node* holder = root->getChildByTag(300 + k);
    engine::Node* frame = engine::seekNodeByName(root, "sq_kuang" + std::to_string(k));
    ASSERT_NE(holder, nullptr) << k;
    ASSERT_NE(frame, nullptr) << k;
    const engine::Rect box = frame->getBoundingBox();
    EXPECT_FLOAT_EQ(holder->getPosition().x + kIcon / 2, box.getMidX()) << k;
    EXPECT_FLOAT_EQ(holder->getPosition().y + kIcon / 2, box.getMidY()) << k;
  }
}

// Tomb n opens map n: its button reads the name the map's own bar shows.
TEST_F(ExpeditionAssetsTest, EachTombButtonCarriesItsMapsName) {
  const engine::Value::Map names = engine::readPropertyListFile("fonts/string.xml");
  engine::Node* maps = engine::LayoutLoader::getInstance().createNode("res/xiamu_chufa.csb");
  ASSERT_NE(maps, nullptr);
  for (int n = 1; n <= 5; ++n) {
    // The cast makes a node of another type count as missing, so a renamed or replaced button
    // stops the test before its title is read.
    auto* button = dynamic_cast<engine::Button*>(engine::seekNodeByName(maps, "Button_" + std::to_string(n)));
    ASSERT_NE(button, nullptr) << n;
    EXPECT_EQ(button->getTitleText(), names.at("map" + std::to_string(n) + "_name").asString()) << n;
  }
}

TEST_F(ExpeditionAssetsTest, TheSiteNamesAndRefusalsAreInTheTexts) {
  const engine::Value::Map texts = engine::readPropertyListFile("text.xml");
  // Nine keys, 0 to 8, the same range as the site buttons in the exploration layout.
  std::vector<std::string> keys = numbered("TS_cc_%d", 0, 8);
  for (const char* key : {"XM_ceng", "ERR_map2", "ERR_1", "ERR_2", "ERR_3", "ERR_4", "ERR_5", "ERR_6", "ERR_7", "ERR_8",
                          "XM_ERR", "XM_ERR_fz", "XM_ERR_sq", "XM_SQ_ERR", "TS_nahuierr", "TanSuo_fenpei"}) {
    keys.push_back(key);
  }
  // Only an empty text fails; the wording itself is free to change.
  for (const std::string& key : keys) EXPECT_FALSE(texts.at(key).asString().empty()) << key;
}

}  // namespace
