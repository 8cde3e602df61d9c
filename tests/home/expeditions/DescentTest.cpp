/*
 * Checks the preparation of a descent, from choosing the party to the keys handed over at
 * departure. prepareDescent builds the lists and pre-fills them from the last descent,
 * pickCandidate and confirmParty settle the party, and openBackpack leads to the packing. Goods
 * move by row between XM_CKList, which stays home, and XM_WPList, the backpack, while artefacts go
 * into the slots of XM_SQ. checkDeparture has the last word on load and contents, and depart
 * writes the keys, which the next prepareDescent reads back.
 */
#include "model/HandOverLists.h"
#include "tests/home/expeditions/ExpeditionFixture.h"

namespace {

class DescentTest : public ExpeditionTest {
 protected:
  void SetUp() override {
    ExpeditionTest::SetUp();
    obtain({10, 3});
    // Item 70 sets the number of party places: two here, and six at most however many are held.
    hold(70, 2);
  }
  // The row of the descent lists holding the item.
  int rowOf(int id) const {
    // The row found serves both XM_CKList and XM_WPList. prepareDescent builds the rows, so ask
    // after it, and only for listed items, since -1 is no row.
    for (int k = 0; k < kDescentRows; ++k) {
      if (state.descent.XM_CKList[k].id == id) return k;
    }
    return -1;
  }
};

TEST_F(DescentTest, TheLastDescentPreFillsPartyBackpackAndArtefacts) {
  hold(16, 10, "A", 0, 10);
  hold(22, 30, "A", 0, 1);
  hold(26, 2, "R");
  hold(177, 3, "R");
  hold(186, 1, "S");
  // Pairs of item and uses, joined by "_". The unknown item 999 and the "x" are passed over.
  defaults().setString("WP_List_last", "16,25_177,1_999,4_x");
  defaults().setString("SQ_List", "186,2_186,2_181,1");  // 181 is not held
  // Numbers are the character plus 1, so 4 is character 3 and 11 is character 10. The "x" leaves
  // its place empty, and the others do not move up.
  defaults().setString("RW_List_last", "4_x_11_40");     // 40 names nobody obtained
  hold(70, 9);                                           // more places than the panel has
  state.prepareDescent();
  EXPECT_EQ(state.descent.XiaMu_RenShu, 6);
  const int r16 = rowOf(16), r22 = rowOf(22), r26 = rowOf(26), r177 = rowOf(177), r186 = rowOf(186);
  // 25 uses at 10 a piece round up to 3 items, and 7 of the 10 stay home.
  EXPECT_FLOAT_EQ(state.descent.XM_WPList[r16].amount, 3);  // 25 uses of ten a piece
  EXPECT_FLOAT_EQ(state.descent.XM_CKList[r16].amount, 7);
  EXPECT_FLOAT_EQ(state.descent.XM_WPList[r22].amount, 20);  // packed at least 20
  EXPECT_FLOAT_EQ(state.descent.XM_WPList[r26].amount, 2);   // type "R" goes down whole
  EXPECT_FLOAT_EQ(state.descent.XM_CKList[r26].amount, 0);
  EXPECT_FLOAT_EQ(state.descent.XM_WPList[r177].amount, 1);
  // Artefact 186 is listed twice but fills one slot.
  EXPECT_EQ(state.descent.XM_SQ, (std::array<int, 3>{186, -1, -1}));
  EXPECT_EQ(state.descent.XM_SQIndex[0], r186);
  EXPECT_FLOAT_EQ(state.descent.XM_CKList[r186].amount, 0);
  EXPECT_EQ(state.descent.XM_Party, (std::array<int, 6>{3, -1, 10, -1, -1, -1}));
  EXPECT_LT(r22, r16);  // the allowed items' order
}

TEST_F(DescentTest, PartyPlacesNeedCharacterTenAndEveryPlaceFilled) {
  state.prepareDescent();
  const auto entryOf = [&](int id) {
    for (int k = 0; k < kRosterListed; ++k) {
      if (state.descent.XM_RWList[k].id == id) return k;
    }
    return -1;
  };
  EXPECT_EQ(state.pickCandidate(entryOf(3)), HomeState::PartyPick::Picked);
  EXPECT_EQ(state.pickCandidate(entryOf(3)), HomeState::PartyPick::Ignored);
  // The second place is open as well, but the check for character 10 comes first.
  EXPECT_EQ(state.confirmParty(), HomeState::PartyConfirm::NoTen);
  EXPECT_EQ(state.pickCandidate(entryOf(10)), HomeState::PartyPick::Picked);
  EXPECT_EQ(state.confirmParty(), HomeState::PartyConfirm::Ready);
  obtain({5});
  state.prepareDescent();
  hold(70, 3);
  // The number of places was set by prepareDescent with two of item 70 held, so it has to be
  // renewed after the third.
  state.descent.XiaMu_RenShu = state.partyPlaces();
  state.pickCandidate(entryOf(10));
  state.pickCandidate(entryOf(3));
  EXPECT_EQ(state.confirmParty(), HomeState::PartyConfirm::PlacesOpen);
  state.pickCandidate(entryOf(5));
  EXPECT_EQ(state.pickCandidate(entryOf(5)), HomeState::PartyPick::Ignored);
  state.dropPlace(0);
  // The places behind the dropped one move up, and its candidate can be picked again.
  EXPECT_EQ(state.descent.XM_Party, (std::array<int, 6>{3, 5, -1, -1, -1, -1}));
  EXPECT_EQ(state.descent.XM_RWList[entryOf(10)].picked, 0);
}

TEST_F(DescentTest, ArtefactOneNinetyEightRaisesTheLoadLimitWhileSlotted) {
  hold(57, 10, "A", 5);
  hold(198, 1, "S", 50);
  hold(190, 2, "S");
  state.prepareDescent();
  state.descent.XM_FZMax = 30;
  state.openBackpack();
  const int r57 = rowOf(57), r198 = rowOf(198), r190 = rowOf(190);
  EXPECT_EQ(state.BeiXuan_to_XuanZhong(6, r57), HomeState::Move::Moved);
  // Six pieces of weight 5 reach the limit of 30 exactly, which is allowed. One more would make
  // 35.
  EXPECT_EQ(state.descent.XM_FZ, 30);
  EXPECT_EQ(state.BeiXuan_to_XuanZhong(1, r57), HomeState::Move::TooHeavy);
  EXPECT_EQ(state.BeiXuan_to_XuanZhong(1, r198), HomeState::Move::Moved);
  // Slotted, it adds 80 to the limit of 30, which makes room for the next three pieces: 45 of 110.
  EXPECT_EQ(state.descent.XM_FZShown, 110);
  EXPECT_EQ(state.descent.XM_FZ, 30);  // artefacts weigh nothing
  EXPECT_EQ(state.BeiXuan_to_XuanZhong(3, r57), HomeState::Move::Moved);
  // One held twice fills one slot only.
  EXPECT_EQ(state.BeiXuan_to_XuanZhong(1, r190), HomeState::Move::Moved);
  EXPECT_EQ(state.BeiXuan_to_XuanZhong(1, r190), HomeState::Move::AlreadySlotted);
  EXPECT_FLOAT_EQ(state.descent.XM_CKList[r190].amount, 1);
  ASSERT_TRUE(state.takeArtefactOut(1));
  EXPECT_FLOAT_EQ(state.descent.XM_CKList[r190].amount, 2);  // what was taken comes back
  // Taking it out is not refused although the load of 45 is now above 30. checkDeparture is what
  // stops the party.
  ASSERT_TRUE(state.takeArtefactOut(0));
  EXPECT_EQ(state.descent.XM_FZShown, 30);
  int artefact = 0;
  EXPECT_EQ(state.checkDeparture(&artefact), HomeState::Departure::TooHeavy);
}

TEST_F(DescentTest, TheQuantityPopupOffersWhatTheSideAndTheLoadAllow) {
  hold(16, 10, "A", 4);
  hold(18, 50, "A", 0);
  hold(177, 0);
  hold(177, 2, "R");
  hold(186, 1, "S");
  state.prepareDescent();
  state.descent.XM_FZMax = 30;
  state.openBackpack();
  const int r16 = rowOf(16), r18 = rowOf(18), r177 = rowOf(177);
  state.BeiXuan_to_XuanZhong(state.descent.XM_CKList[r18].amount, r18);
  // Clears what prepareDescent packed of item 16, so that the load below comes from one known
  // piece.
  state.XuanZhong_to_BeiXuan(static_cast<int64_t>(state.descent.XM_WPList[r16].amount), r16);
  state.BeiXuan_to_XuanZhong(1, r16);  // load 4 of 30
  struct Case {
    int touched;
    int64_t max;
    int mode;
  };
  // The thousands of touched name the side: 4 what stays home, 1 the backpack, 5 an artefact slot.
  // The rest is the row or slot, and tcMode receives the thousands digit. For item 16 the load
  // decides: 26 / 4 cuts to 6 although 9 are left at home.
  const Case cases[] = {
      {4000 + r16, 6, 4},   // (30 - 4) / 4
      {4000 + r18, 0, 4},   // every one already packed
      {1000 + r18, 50, 1},  // the backpack's count
      {4000 + r177, 1, 4},  // the lamp, one at most
      {5000 + 0, 1, 5},     // the slotted artefact
  };
  // Fills slot 0 before the loop, as the last case needs an artefact there.
  state.BeiXuan_to_XuanZhong(1, rowOf(186));
  for (const Case& c : cases) {
    state.descent.isChangAn = false;
    state.descent.touchWP = c.touched;
    EXPECT_EQ(state.openQuantityPopup(), c.max > 0) << c.touched;
    EXPECT_EQ(state.descent.tcMax, c.max) << c.touched;
    EXPECT_EQ(state.descent.tcMode, c.mode) << c.touched;
  }
  state.descent.touchWP = 1000 + r18;
  state.openQuantityPopup();
  // While the popup is open, taps move nothing.
  EXPECT_EQ(state.BeiXuan_to_XuanZhong(1, r16), HomeState::Move::PopupOpen);
  state.descent.tcMax = 11;
  // Half of 11 is 5.5 and rounds to 6. One step more makes 7, about 64 percent, which is shown as
  // 60. Confirming takes these 7 out of the 50 packed.
  state.setQuantityPercent(50);
  EXPECT_EQ(state.descent.tcNum, 6);
  state.stepQuantity(1);
  EXPECT_EQ(state.quantityPercent(), 60);
  EXPECT_EQ(state.confirmQuantity(), HomeState::Move::Moved);
  EXPECT_FLOAT_EQ(state.descent.XM_WPList[r18].amount, 43);
  state.descent.touchWP = 5000;
  state.openQuantityPopup();
  EXPECT_EQ(state.confirmQuantity(), HomeState::Move::Moved);
  EXPECT_EQ(state.descent.XM_SQ[0], -1);
}

TEST_F(DescentTest, TheDepartureRefusesAnEmptyBackpackAndALeftArtefact) {
  hold(181, 1, "S");
  hold(190, 1, "S");
  state.prepareDescent();
  state.openBackpack();
  int artefact = 0;
  state.BeiXuan_to_XuanZhong(1, rowOf(190));
  // A slotted artefact does not count as contents of the backpack.
  EXPECT_EQ(state.checkDeparture(&artefact), HomeState::Departure::Empty);
  hold(16, 1);
  state.prepareDescent();  // the backpack packs two of item 16 at least: one held
  state.openBackpack();
  EXPECT_EQ(state.checkDeparture(&artefact), HomeState::Departure::ArtefactLeftBehind);
  EXPECT_EQ(artefact, 181);
  // One slotted artefact is enough: 181 stays home and the party may go.
  state.BeiXuan_to_XuanZhong(1, rowOf(190));
  EXPECT_EQ(state.checkDeparture(&artefact), HomeState::Departure::Go);
}

TEST_F(DescentTest, TheHandOverKeysReadBackThroughTheSharedReaders) {
  hold(16, 5, "A", 1, 100);
  state.WP_DATA[16].durability = 60;
  hold(22, 2, "A", 0, 0);  // no maximum durability: one use an item
  hold(61, 300);
  hold(186, 1, "S");
  state.WP_DATA[186].level = 4;
  state.RW_DATA[10].level = 2;
  state.RW_DATA[3].TanSuo_ID = 5;
  // The pairs are filled with id -1 because that marks an empty entry, leaving the 2 of item 8 as
  // the whole haul.
  state.sites.TS_Haul[5] = {3, 0, {}};
  state.sites.TS_Haul[5].pairs.fill(JiaoYiDATA{-1, 0});
  state.sites.TS_Haul[5].pairs[0] = {8, 2};
  state.prepareDescent();
  state.pickCandidate(0);
  state.pickCandidate(1);
  // Set directly to fix the order, since RW_List is written place by place.
  state.descent.XM_Party = {10, 3, -1, -1, -1, -1};
  state.descent.XM_FZMax = 100;
  state.openBackpack();
  const int r16 = rowOf(16);
  state.XuanZhong_to_BeiXuan(static_cast<int64_t>(state.descent.XM_WPList[r16].amount), r16);
  state.BeiXuan_to_XuanZhong(3, r16);
  state.BeiXuan_to_XuanZhong(1, rowOf(186));
  state.descent.XM_MapName = "map2";
  defaults().setString("map2_switch_anmen_xiaoge", "on");
  state.depart();

  // Amounts are handed over as uses: three of item 16 are 2 × 100 plus the 60 left on the worn
  // one. Item 22 counts one use a piece.
  EXPECT_EQ(readCarriedList(defaults().getString("WP_List")), (std::vector<CarriedPair>{{22, 2}, {16, 260}}));
  EXPECT_EQ(defaults().getString("WP_List_old"), defaults().getString("WP_List"));
  EXPECT_EQ(readShenQiList(defaults().getString("SQ_List")), (std::vector<ShenQiPair>{{186, 4}}));
  // Level × 100 plus the character plus 1: level 2 of character 10 gives 211, and character 3 at
  // level 0 gives 4.
  EXPECT_EQ(readPartyList(defaults().getString("RW_List")), (std::vector<int>{211, 4}));
  EXPECT_EQ(defaults().getString("RW_List_last"), "211_4");
  EXPECT_TRUE(defaults().getBool("sq_fuhuo", false));
  EXPECT_EQ(defaults().getInt("Qian", 0), 300);
  EXPECT_EQ(defaults().getString("current_map_name"), "map2");
  EXPECT_EQ(defaults().getString("map2_switch_anmen_xiaoge", "x"), "");
  EXPECT_EQ(defaults().getInt("XM_num", 0), 1);
  EXPECT_EQ(defaults().getInt("RW_3_TanSuo_ID", 7), -1);
  EXPECT_FLOAT_EQ(state.count(16), 2);
  // The worn piece went down with the party, so the 2 left at home are whole.
  EXPECT_EQ(state.WP_DATA[16].durability, 0);
  // Unlike packed goods, a slotted artefact is not taken off the stock.
  EXPECT_FLOAT_EQ(state.count(186), 1);
  EXPECT_FLOAT_EQ(state.count(8), 2);  // the haul came home before the party left
  EXPECT_EQ(tongji("XiaMu_j_16"), -3);
  EXPECT_EQ(state.RW_DATA[3].place, 5);

  // The next preparation reads back what this one wrote.
  state.prepareDescent();
  EXPECT_EQ(state.descent.XM_Party[0], 10);
  EXPECT_EQ(state.descent.XM_Party[1], 3);
  EXPECT_EQ(state.descent.XM_SQ[0], 186);
  EXPECT_FLOAT_EQ(state.descent.XM_WPList[rowOf(16)].amount, 2);  // 260 uses come to 3 items; 2 are held
}

}  // namespace
