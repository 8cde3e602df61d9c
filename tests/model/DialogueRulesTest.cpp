/*
 * Checks the rules that turn a speaker code or a party into a speaker, a portrait, a skipped line
 * or a tip, and the helpers that cut UTF-8 text by characters. Parties are built from short Member
 * rows, and a scripted sequence replaces the random draw, so results that depend on chance can be
 * compared exactly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/DialogueRules.h"
#include "model/Utf8Text.h"

namespace {

struct Member {
  PeopleName id;
  int food = 0;
  int trait0 = 100;
  int trait4 = 100;
};

std::vector<std::unique_ptr<People>> party(std::vector<Member> members) {
  std::vector<std::unique_ptr<People>> out;
  for (const Member& m : members) {
    auto p = std::make_unique<People>();
    p->id = m.id;
    p->foodPerMeal = m.food;
    p->traits[0] = m.trait0;
    p->traits[4] = m.trait4;
    out.push_back(std::move(p));
  }
  return out;
}

// Hands out the listed indexes in turn.
RangeDraw drawing(std::vector<unsigned> indexes) {
  // The position is shared, so copies of the returned callable continue one sequence. It wraps at
  // the end, so the list must not be empty.
  auto next = std::make_shared<size_t>(0);
  return [indexes, next](unsigned, unsigned) { return static_cast<float>(indexes.at((*next)++ % indexes.size())); };
}

TEST(DialogueRules, SpeakerCodesPickByTheirRule) {
  struct Case {
    const char* name;
    int code;
    std::vector<Member> members;
    size_t chosen;
  };
  // Row values are id, food, first trait and fifth trait. In the 101 row 120 appears twice and the
  // earlier member, index 1, wins.
  const Case cases[] = {
      {"101 greatest first trait", 101, {{2, 0, 90}, {3, 0, 120}, {4, 0, 120}}, 1},
      {"102 most food, earliest on a tie", 102, {{2, 3}, {3, 5}, {4, 5}}, 1},
      {"102 id 11 never replaces", 102, {{2, 3}, {11, 9}}, 0},
      {"102 id 11 first stays when nobody beats it", 102, {{11, 9}, {3, 5}}, 0},
      {"103 smallest fifth trait", 103, {{2, 0, 100, 90}, {3, 0, 100, 80}}, 1},
      {"100 the first member", 100, {{2, 9}, {3, 9}}, 0},
      {"105 the first member", 105, {{2}, {3, 9}}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(chooseSpeaker(c.code, party(c.members), drawing({0})), c.chosen) << c.name;
}

TEST(DialogueRules, ARandomSpeakerIsNeverCharacter11) {
  // Index 0 is character 11, so the first two draws are passed over and the third gives 2.
  EXPECT_EQ(chooseSpeaker(104, party({{11}, {3}, {7}}), drawing({0, 0, 2})), 2u);
  // Only character 11 at other grades: nobody can be drawn, the first member speaks.
  EXPECT_EQ(chooseSpeaker(104, party({{211}, {311}}), drawing({0})), 0u);
}

TEST(DialogueRules, PortraitsAndTheLoneCharacter) {
  auto lone = party({{11}});
  EXPECT_EQ(speakerPortrait(-1, "own.png", lone, drawing({0})), "own.png");
  EXPECT_EQ(speakerPortrait(5, "", lone, drawing({0})), "battle/people_img/people_img_5.png");
  EXPECT_EQ(speakerPortrait(102, "", party({{2, 1}, {303, 7}}), drawing({0})), "battle/people_img/people_img_3.png");
  EXPECT_TRUE(skipsDialogueLine(11, lone));
  EXPECT_TRUE(skipsDialogueLine(104, lone));
  EXPECT_FALSE(skipsDialogueLine(-1, lone));
  EXPECT_FALSE(skipsDialogueLine(5, lone));
  EXPECT_FALSE(skipsDialogueLine(104, party({{11}, {3}})));
}

TEST(DialogueRules, TheIllusionTipCountsMembersOtherThan11) {
  // Leaving out 11, member 4 is first and 7 second, so 2 points at slot 2; 3 runs past the end and
  // yields slot -1, yet still names 7.
  EXPECT_EQ(illusionTip({11, 4, 7}, 2).hurtSlot, 2);
  EXPECT_EQ(illusionTip({11, 4, 7}, 2).named, 7);
  EXPECT_EQ(illusionTip({11, 4, 7}, 3).hurtSlot, -1);
  EXPECT_EQ(illusionTip({11, 4, 7}, 3).named, 7);
  EXPECT_FALSE(illusionTip({11, -1, 4}, 1).named.has_value());
  EXPECT_EQ(illusionSpeaker({211, 5, 6}), 5);
  EXPECT_FALSE(illusionSpeaker({11, -1, 5}).has_value());
  EXPECT_EQ(rosterText(party({{1}, {202}})), "1_202");
  EXPECT_EQ(rosterText(party({})), "");
}

TEST(Utf8Text, CutsByCharacters) {
  const std::string three = "\xe4\xb8\x80\xe4\xba\x8c\xe4\xb8\x89";  // three three-byte characters
  EXPECT_EQ(utf8_substr(three, 1, 1), "\xe4\xba\x8c");
  EXPECT_EQ(utf8_substr(three, 5, 1), "");
  // The largest unsigned count means the rest of the text; 1 plus that count would wrap to 0.
  EXPECT_EQ(utf8_substr(three, 1, static_cast<unsigned>(-1)), "\xe4\xba\x8c\xe4\xb8\x89");
  EXPECT_EQ(utf8_substr("ab\xff", 0, 1), "");
  EXPECT_EQ(utf8_substr("abc", 0, 0), "");
  EXPECT_EQ(utf8Characters("a" + three + "b", 100).size(), 5u);
  EXPECT_EQ(utf8Characters(std::string(150, 'x'), 100).size(), 100u);
  // The literal is split because the hex escape would otherwise swallow c and d as digits.
  // Characters before the bad byte are kept here, while utf8_substr above returns nothing.
  EXPECT_EQ(utf8Characters("ab\xff"
                           "cd",
                           100)
                .size(),
            2u);
}

}  // namespace
