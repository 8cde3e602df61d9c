/*
 * Plays hazards on an opened map scene and checks what they do on screen, in the map's state and
 * in the store: hunger and meals, curse strikes, floating figures, a torch burning out and the
 * flares of items. A test mostly writes its starting values to the store first, then opens the map
 * with a roster, calls a scene method directly and lets frames run. Node counts and names read
 * before, during and after the wait show what an effect adds and that it goes away again. Store,
 * scene state and node tree are shared along the way, so the order of writing, opening and calling
 * matters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/io/SearchPaths.h"
#include "engine/render/Label.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "map/MapItems.h"
#include "map/MapLight.h"
#include "map/MapScene.h"
#include "tests/support/MapFixtureTest.h"

namespace {

using engine::Vec2;

// The demo's first map with a party of the given roster.
class HazardSceneTest : public testing_support::MapFixtureTest {
 protected:
  // The roster must be in the store before openMap, because the party is built while the map
  // opens. Ids are joined by underscores: "1_2" gives a party of two.
  MapScene* open(const std::string& roster) {
    useDemoAssets();
    engine::Store::select().setString("RW_List", roster);
    return openMap();
  }

  // Cuts the time to whole frames at 30 a second and adds one, so a wait ends just past its time:
  // 2 seconds run 61 frames. Several waits in a row add one extra frame each.
  void runSeconds(float seconds) { runFrames(static_cast<int>(seconds * 30) + 1); }

  // The floating texts on a node, by what they say.
  static std::vector<const engine::Node*> textsSaying(const engine::Node* parent, const std::string& words) {
    // Searches direct children only and compares the whole string. A figure may be a Text or a
    // Label, so both casts are tried. The pointers are plain ones: use them before running frames
    // in which a figure may remove itself.
    std::vector<const engine::Node*> found;
    for (const engine::Node* child : parent->getChildren()) {
      auto* text = dynamic_cast<const engine::Text*>(child);
      auto* label = dynamic_cast<const engine::Label*>(child);
      if ((text && text->getString() == words) || (label && label->getString() == words)) found.push_back(child);
    }
    return found;
  }
};

TEST_F(HazardSceneTest, AMealWithGrainEndsTheStarvingWarning) {
  engine::Store::select().setString("WP_List", "16,200_22,3");
  engine::Store::select().setInt("hunger", 0);
  MapScene* map = open("1_2");
  ASSERT_EQ(map->state.peoples.size(), 2u);
  EXPECT_NE(map->rootNode->getChildByName("jie_tiao"), nullptr);  // built at or below 0
  // Two members eating 1 each take 2 of the 3 units of item 22, which leaves "22,1" in the bag and
  // shows "-2".
  for (auto& member : map->state.peoples) member->foodPerMeal = 1;
  // A member at 1 blood has something to heal. The figure checked below is the full maxBlood as a
  // whole number, not the maxBlood - 1 that was lost.
  map->state.peoples[1]->blood = 1;
  map->eatGrain2();
  EXPECT_EQ(map->rootNode->getChildByName("jie_tiao"), nullptr);
  EXPECT_EQ(engine::Store::select().getInt("hunger"), 100);
  EXPECT_EQ(map->hungerLabel->getString(), "100");
  EXPECT_EQ(map->hungerBar->getColor(), (engine::Color3B{100, 200, 100}));
  EXPECT_NE(engine::Store::select().getString("WP_List").find("22,1"), std::string::npos);
  ASSERT_EQ(textsSaying(map->rootNode, "-2").size(), 1u);
  EXPECT_EQ(textsSaying(map->rootNode, "-2")[0]->getPosition(), Vec2(650, 170));
  EXPECT_EQ(textsSaying(map->rootNode, "+ " + std::to_string(static_cast<int>(map->state.peoples[1]->maxBlood))).size(),
            1u);
  const size_t before = map->rootNode->getChildrenCount();
  runSeconds(2);
  EXPECT_LT(map->rootNode->getChildrenCount(), before);
  EXPECT_TRUE(textsSaying(map->rootNode, "-2").empty());
}

TEST_F(HazardSceneTest, HungerReachingZeroShowsTheWarningOnce) {
  // Starting above 0 keeps the warning from being built on opening. One step of 66 points, a
  // single tile, then uses up both points.
  engine::Store::select().setInt("hunger", 2);
  MapScene* map = open("1");
  map->updateMoveState(Vec2(0, -66));
  EXPECT_EQ(map->state.hunger, 0);
  EXPECT_NE(map->rootNode->getChildByName("jie_tiao"), nullptr);
  engine::Store::select().setString("WP_List", "");
  map->eatGrain2();  // nothing to eat: the warning stays
  EXPECT_NE(map->rootNode->getChildByName("jie_tiao"), nullptr);
}

TEST_F(HazardSceneTest, TheCurseMarksTheStruckPortraitOnly) {
  // A null mark means the curse must do nothing: member 1 in mode 0 gets no mark, and touch stays
  // free. Member 111 in mode 0 gets "liehen" and a pause, member 130 in mode 1 gets "liehen1" and
  // none.
  struct Case {
    std::string roster;
    size_t slot;
    int mode;
    const char* mark;
    bool pauses;
  };
  const Case cases[] = {
      {"1_2_111", 2, 0, "liehen", true}, {"130", 0, 1, "liehen1", false}, {"1", 0, 0, nullptr, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roster);
    // Each case needs a fresh scene. Tearing down first ends the set-up gtest has already made,
    // and the last SetUp is left for gtest's own TearDown, so the calls stay paired.
    TearDown();
    SetUp();
    MapScene* map = open(c.roster);
    ASSERT_GT(map->state.peoples.size(), c.slot);
    // Touch has to be free beforehand, or the pause checks would see one left from opening the
    // map.
    map->resumeSceneTouch();
    const size_t leadChildren = map->leadNode->getChildrenCount();
    map->ZuZhouBaoFa(*map->state.peoples[c.slot], c.mode);
    engine::Node* portrait = map->peopleNode->getChildByName("people_node_" + std::to_string(c.slot));
    ASSERT_NE(portrait, nullptr);
    if (!c.mark) {
      EXPECT_EQ(map->leadNode->getChildrenCount(), leadChildren);
      EXPECT_FALSE(map->isTouchPaused);
      continue;
    }
    engine::Node* mark = portrait->getChildByName(c.mark);
    ASSERT_NE(mark, nullptr);
    EXPECT_NEAR(mark->getPosition().x, portraitPoint(c.slot).x, 0.01);
    EXPECT_NE(portrait->getChildByName("zuzhoubaofa"), nullptr);
    EXPECT_EQ(map->leadNode->getChildrenCount(), leadChildren + 4);
    EXPECT_EQ(map->isTouchPaused, c.pauses);
    // The three waits reach 7, 38 and 75 frames. The lead is red at the first, has lost its four
    // extra nodes and given touch back at the second, and has its own colour again, with the mark
    // gone, at the third.
    runSeconds(0.2f);
    EXPECT_EQ(map->leadNode->getColor(), (engine::Color3B{255, 0, 0}));
    runSeconds(1);
    EXPECT_FALSE(map->isTouchPaused);
    EXPECT_EQ(map->leadNode->getChildrenCount(), leadChildren);
    runSeconds(1.2f);
    EXPECT_EQ(portrait->getChildByName(c.mark), nullptr);
    EXPECT_EQ(portrait->getChildByName("zuzhoubaofa"), nullptr);
    EXPECT_EQ(map->leadNode->getColor(), (engine::Color3B{255, 255, 255}));
    EXPECT_EQ(map->leadNode->getOpacity(), 255);
  }
}

TEST_F(HazardSceneTest, SixtyTwoCursedStepsTakeBloodAndMarkThePortrait) {
  engine::Store::select().setString("map1_switch_zuzhou", "a");
  MapScene* map = open("111");
  EXPECT_TRUE(map->state.isZuzhou);
  map->resumeSceneTouch();
  // The well-fed buff the bar gives a fed party would heal the strike back in the same step.
  for (auto& member : map->state.peoples) map->removeBuff(*member, 112);
  const int blood = map->state.peoples[0]->blood;
  map->state.hunger = 200;  // no empty stomach on the way, whose toast would hold the steps
  for (int i = 0; i < 62; ++i) map->updateMoveState(Vec2(0, -66));
  // One strike takes 35 percent of maxBlood, cut to a whole number, and leaves at least 1 blood.
  // With maxBlood 90 that is 31, so a member at 20 would end at 1.
  const int lost = static_cast<int>(0.35 * map->state.peoples[0]->maxBlood);
  EXPECT_EQ(map->state.peoples[0]->blood, std::max(1, blood - lost));
  EXPECT_NE(map->peopleNode->getChildByName("people_node_0")->getChildByName("liehen"), nullptr);
  EXPECT_NE(engine::Store::select().getString("peoples_state"), "");
}

TEST_F(HazardSceneTest, EveryFigureRemovesItself) {
  MapScene* map = open("1");
  // Whatever the map shows on opening runs out first, so that the counts taken next are steady.
  runSeconds(5);
  const size_t rootBefore = map->rootNode->getChildrenCount();
  const size_t layerBefore = map->getChildrenCount();
  map->TqHz(-3, {600, 155});
  ASSERT_EQ(textsSaying(map->rootNode, "-3").size(), 1u);
  EXPECT_EQ(textsSaying(map->rootNode, "-3")[0]->getPosition(), Vec2(650, 170));
  map->zhongxianjing(portraitPoint(0), -12);
  EXPECT_EQ(map->getChildrenCount(), layerBefore + 1);
  map->zhongxianjing1(portraitPoint(1), 40, ActionObj::Battle);
  // The one extra node is the "-3" from above; the Battle kind puts nothing on the root.
  EXPECT_EQ(map->rootNode->getChildrenCount(), rootBefore + 1);
  for (ActionObj kind : {ActionObj::GasTrap, ActionObj::ExplosionTrap, ActionObj::BurningTrap})
    map->zhongxianjing1(portraitPoint(1), 40, kind);
  // Each of the three trap kinds adds two nodes, so 1 + 3 * 2 = 7.
  EXPECT_EQ(map->rootNode->getChildrenCount(), rootBefore + 7);
  for (int i = 0; i < 5; ++i) map->zhongxianjing2(portraitPoint(2), 60);
  map->eataddblood(portraitPoint(0), map->state.peoples[0].get(), 0);
  EXPECT_EQ(textsSaying(map->rootNode, "+ 0").size(), 1u);
  runSeconds(5);
  EXPECT_EQ(map->rootNode->getChildrenCount(), rootBefore);
  EXPECT_EQ(map->getChildrenCount(), layerBefore);
}

TEST_F(HazardSceneTest, RelightingOutlivesTheLightAndSmokeGoingFirst) {
  engine::Store::select().setString("WP_List", "16,200");
  MapScene* map = open("1");
  map->torchBurnoutCallBack(1);
  ASSERT_NE(map->torchGlow.get(), nullptr);
  runSeconds(0.3f);
  // The light is redrawn and the smoke taken away before the sequence needs them again.
  map->replaceLightingByNum(kNoLight);
  // A puff may be null or already off its parent by now, so both are tested before removing it.
  for (auto& smoke : map->torchSmoke)
    if (smoke && smoke->getParent()) smoke->removeFromParent();
  runSeconds(2.2f);
  EXPECT_FALSE(map->state.isTorchBurnout);
  EXPECT_EQ(map->torchGlow.get(), nullptr);
  EXPECT_EQ(map->torchSmoke[0].get(), nullptr);
  EXPECT_EQ(map->rootNode->getChildByName("black_bg100"), nullptr);
}

TEST_F(HazardSceneTest, ItemFlaresBySenderAndById) {
  MapScene* map = open("1");
  // The sender carries the id as its name in every case, so the two calls differ only in the
  // second argument. Item 50 flares both ways but has the night colours by sender only, while 356
  // flares by sender and not by id.
  struct Case {
    const char* id;
    bool bySender;
    size_t systems;
    bool nightColours;
  };
  const Case cases[] = {{"50", true, 2, true},   {"50", false, 2, false}, {"356", false, 0, false},
                        {"356", true, 2, false}, {"84", true, 0, false},  {"26", false, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << (c.bySender ? " by sender" : " by id"));
    engine::Node* sender = engine::Node::create();
    sender->setName(c.id);
    sender->setContentSize({100, 40});
    map->rootNode->addChild(sender);
    if (c.bySender)
      map->drinkWineCallBack(sender);
    else
      map->drinkWineCallBack(sender, c.id);
    ASSERT_EQ(sender->getChildrenCount(), c.systems);
    if (c.systems == 0) continue;
    auto* second = dynamic_cast<engine::ParticleSystem*>(sender->getChildren()[1]);
    ASSERT_NE(second, nullptr);
    // The middle of the 100 by 40 sender.
    EXPECT_EQ(second->getPosition(), Vec2(50, 20));
    EXPECT_EQ(second->getConfig().startColor == (engine::Color4F{3, 10, 36, 255}), c.nightColours);
    sender->removeFromParent();
  }
}

}  // namespace
