// Every roster member's card draws real pictures that lie on the card, and the auto-skill banner
// reads the name of the first member's main skill.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalog/PeopleTable.h"
#include "engine/base/Log.h"
#include "engine/io/ImageHeader.h"
#include "engine/io/PropertyList.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "tests/battle/BattleSceneFixture.h"
#include "tests/support/TestPaths.h"

namespace {

using engine::format;
using engine::Node;
using engine::Rect;

constexpr size_t kPartySize = 6;
// Seven parties hold up to 42 members. The banner test reads peoples[0], so no party may be empty:
// the last one starts at row 36, and the roster needs at least 37 rows. Change this number when
// the roster leaves that range.
constexpr size_t kParties = 7;  // enough parties of six for the whole roster

// A progress bar has its picture in an inner sprite, so the search goes one step down into it.
// Other nodes, labels among them, give null.
const engine::Texture* textureOf(const Node* node) {
  if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node)) return sprite->getTexture();
  if (const auto* bar = dynamic_cast<const engine::ProgressTimer*>(node)) return textureOf(bar->getSprite());
  return nullptr;
}

// Touching edges count as inside, so a picture exactly as large as its background passes.
bool contains(const Rect& outer, const Rect& inner) {
  return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
         inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
}

// The test parameter is the party's index, which splits the roster into runs of six that are
// tested apart. Tests call addParty before push, so that the scene is built with the members in
// place.
class BattleCardsTest : public testing_support::BattleSceneFixture, public ::testing::WithParamInterface<size_t> {
 protected:
  // Members of the party at their first grade, as the catalogue makes them.
  void addParty() {
    const auto rows = catalog::peopleRows();
    ASSERT_LE(rows.size(), kParties * kPartySize);
    // Party 2 takes rows 12 to 17. The bound by rows.size() lets the last party be shorter than
    // six.
    const size_t first = GetParam() * kPartySize;
    for (size_t i = first; i < std::min(first + kPartySize, rows.size()); ++i)
      peoples.push_back(PeopleList::getPeopleByName(rows[i].base));
    monster();
    texts = engine::readPropertyListFile("fonts/string.xml");
  }
  // Gives an empty string for a skill with no entry, which the tests then report as a failed check
  // on the name.
  std::string skillName(SkillId id) const {
    const engine::Value* name = texts.find(format("skill_id_%d", id));
    return name ? name->asString() : std::string();
  }

  engine::ValueMap texts;
};

TEST_P(BattleCardsTest, EachCardDrawsRealPicturesWithinItsBackground) {
  addParty();
  BattleScene* battle = push();
  ASSERT_NE(battle, nullptr);
  Node* root = battle->rootNode;
  for (size_t slot = 0; slot < peoples.size(); ++slot) {
    const People& m = *peoples[slot];
    const std::string who = format("member %d", m.id);
    const Node* card = root->getChildByName(format("people_node_%d", m.id));
    ASSERT_NE(card, nullptr) << who;
    // The card's background is the root's picture centred on the member's position.
    const Node* background = nullptr;
    // The background is a child of the root and not of the card, so it is recognised by its file
    // and by lying exactly on the member's position. That position is what tells one member's
    // background from another's.
    for (const Node* child : root->getChildren()) {
      const engine::Texture* texture = textureOf(child);
      if (texture && texture->getName() == "battle/renwubj.png" && child->getPosition() == m.battlePos)
        background = child;
    }
    ASSERT_NE(background, nullptr) << who;
    const Rect frame = background->getBoundingBox();
    // The card's own children are not all of its pictures: the two gauges and the automatic sprite
    // hang on the root under names that carry the member's id. A missing one enters the list as
    // null and fails the check below.
    std::vector<const Node*> pictures(card->getChildren().begin(), card->getChildren().end());
    for (const char* name : {"people_attack_ps_%d", "people_blood_ps_%d", "people_automatic_sprite_%d"})
      pictures.push_back(root->getChildByName(format(name, m.id)));
    for (const Node* node : pictures) {
      ASSERT_NE(node, nullptr) << who;
      // A label has no texture that textureOf can give, so it must be passed over before the
      // texture check.
      if (dynamic_cast<const engine::Label*>(node)) continue;
      const engine::Texture* texture = textureOf(node);
      ASSERT_NE(texture, nullptr) << who << " " << node->getName();
      // A picture that could not be loaded may still have a texture, a placeholder, so a non-null
      // texture alone proves nothing.
      EXPECT_FALSE(texture->isPlaceholder()) << who << " " << texture->getName();
      EXPECT_TRUE(contains(frame, node->getBoundingBox())) << who << " " << texture->getName();
    }
  }
}

// The banner is compared with the main skill of a member made afresh from the catalogue by the
// first member's id, while each card's label is compared with its own member's skill. Names must
// also not be empty, or a missing text would match an empty label.
TEST_P(BattleCardsTest, TheBannerShowsTheFirstMembersSkillName) {
  addParty();
  BattleScene* battle = push();
  ASSERT_NE(battle, nullptr);
  ASSERT_NE(battle->autoSkillNameLabel, nullptr);
  const std::string name = skillName(PeopleList::getPeopleByName(peoples[0]->id)->mainSkill.id);
  EXPECT_FALSE(name.empty()) << peoples[0]->id;
  EXPECT_EQ(battle->autoSkillNameLabel->getString(), name) << peoples[0]->id;
  for (const auto& m : peoples) {
    const auto* label =
        dynamic_cast<const engine::Label*>(battle->rootNode->getChildByName(format("people_node_%d", m->id))
                                               ->getChildByName(format("people_skill_name_label_%d", m->id)));
    ASSERT_NE(label, nullptr) << m->id;
    EXPECT_EQ(label->getString(), skillName(m->mainSkill.id)) << m->id;
    EXPECT_FALSE(label->getString().empty()) << m->id;
  }
}

// Whichever member casts by himself, his skill's name keeps inside the auto-skill switch, which
// stands against the left edge at y 500.
TEST_P(BattleCardsTest, TheBannersSkillNameKeepsInsideItsSwitch) {
  addParty();
  BattleScene* battle = push();
  ASSERT_NE(battle, nullptr);
  ASSERT_NE(battle->autoSkillNameLabel, nullptr);
  const auto size = engine::readImageSize(std::string(GRAVELIGHT_ASSETS) + "/battle/zidongtiao.png");
  ASSERT_TRUE(size);
  // The switch's box is built from the picture's real size: left edge at 0 and centred on y 500,
  // so a picture 60 high would span 470 to 530.
  const Rect toggle(0, 500 - size->height / 2.0f, size->width, size->height);
  battle->state.autoSkillMemberPresent = true;
  for (const auto& m : peoples) {
    // Naming another member as the automatic one makes the banner change its text on the next
    // frame, so one scene serves to measure the whole party's names.
    battle->state.automaticPeopleId = m->id;
    runFrames(1);
    EXPECT_TRUE(contains(toggle, battle->autoSkillNameLabel->getBoundingBox()))
        << m->id << " " << battle->autoSkillNameLabel->getString();
  }
}

// The range leaves out its end, so the indices run from 0 to 6 and each test runs seven times.
INSTANTIATE_TEST_SUITE_P(Roster, BattleCardsTest, ::testing::Range<size_t>(0, kParties));

}  // namespace
