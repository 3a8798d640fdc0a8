/*
 * Moves, merges, strengthens and sells equipment in its panel, and compares the saved entries with
 * what the panel shows. A test writes pieces into the record, opens the panel, then drags or taps
 * slots addressed by their entry number. The fixture turns such a number into a widget path, so
 * one numbering serves both the record and the screen. The last test files pieces through the hub
 * instead, before the panel is opened.
 */
#include "engine/render/Screen.h"
#include "game/lobby/equipment/UIEquipmentPanel.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

/// Slots go by their entries in the record: 0 to 7 are worn, and the bag follows.
class EquipmentTest : public GameTest {
 protected:
  void OpenWith(const std::map<int, OneEquipData>& pieces) {
    EnterLobby();
    // The record is filled before the panel opens, so that the panel finds the pieces there when
    // it appears.
    for (const auto& [entry, piece] : pieces) Entry(entry) = piece;
    Open();
  }
  void Open() {
    driver->Push("UIEquipmentPanel");
    driver->Step(0.3f);
  }

  static OneEquipData& Entry(int entry) { return Save().EquipSaveDatas.at(entry); }
  static std::string Field(const std::string& name) { return "UIEquipmentPanel." + name; }
  static std::string Slot(int entry) {
    // Entry 3 becomes allEquipments[3], and entry 9 becomes child 1 of the bag's content.
    return Field(entry < 8 ? "allEquipments[" + std::to_string(entry) + "]"
                           : "bagView/View/Content/" + std::to_string(entry - 8));
  }
  std::string Read(const std::string& name) const { return driver->Read(Field(name)); }
  void Drag(int from, const std::string& to) {
    // The drag starts on the piece but ends at the middle of the target, because an empty slot
    // shows no piece to aim at.
    driver->Drag(driver->Aim(driver->Find(Slot(from) + "/Item")), Center(to), 0.1f);
    driver->Step(0.3f);
  }
  void Drag(int from, int to) { Drag(from, Slot(to)); }
  engine::Vec2 Center(const std::string& target) const {
    const engine::Vec3 place = driver->Find(target)->Position();
    // Positions count y from the bottom and the pointer counts it from the top: on a screen 720
    // high, 100 becomes 620.
    return {place.x, engine::Screen::Size().y - place.y};
  }
};

TEST_F(EquipmentTest, TwinsInTheBagMergeAndAnyOtherPairChangesPlaces) {
  OpenWith({{0, {43}}, {8, {42, 1, 1, 1, 1}}, {9, {42, 10, 20, 0, 4}}, {10, {75, 1}}, {11, {75, 2}}});
  EXPECT_TRUE(driver->IsVisible(Field("firstTutorialHand/Icon")));
  Tap(Slot(9) + "/Item");
  EXPECT_FALSE(driver->IsVisible(Field("firstTutorialHand/Icon")));
  Drag(9, 8);
  // The next ID up, with one and a half times the values of the piece that was dragged: 10, 20, 0
  // and 4 give 15, 30, 0 and 6. The other twin's values are dropped.
  EXPECT_EQ(Entry(8), (OneEquipData{43, 15, 30, 0, 6}));
  EXPECT_EQ(Entry(9).ID, 0);
  EXPECT_EQ(Read("text_StrengthenPrice") + " " + Read("text_SellPrice"), "900 360");
  EXPECT_TRUE(driver->IsVisible(Slot(8) + "/Item/Face/Icon"));

  // These two also share an ID, yet they change places instead of merging, as the second values
  // show.
  Drag(10, 11);
  EXPECT_EQ(Entry(10), (OneEquipData{75, 2}));
  EXPECT_EQ(Entry(11), (OneEquipData{75, 1}));
  // Nor does a bag piece merge with a worn one of the same ID.
  Drag(8, 0);
  EXPECT_EQ(Entry(0), (OneEquipData{43, 15, 30, 0, 6}));
  EXPECT_EQ(Entry(8), OneEquipData{43});

  // None of the three drags that follow ends on another slot, so the record must stay as it is.
  const std::vector<OneEquipData> before = Save().EquipSaveDatas;
  Drag(8, Field("InventoryItemInfo"));
  Drag(8, Field("btn_Sell"));
  driver->Drag(Center(Slot(8)), Center(Slot(8)) + 20.f, 0.1f);
  EXPECT_EQ(Save().EquipSaveDatas, before);
  EXPECT_FALSE(driver->IsVisible(Field("followMouseItem")));
}

TEST_F(EquipmentTest, WhatIsWornCountsTowardsTheFightPowerAndIsKept) {
  OpenWith({{8, {22, 0, 50.5f}}, {9, {34, 0, 320}}, {10, {71, 14}}});
  const int power = Save().FightPower;
  // Each row holds from, to and the power gained since the start. The second move puts 34 in place
  // of 22, which returns to entry 9, so the gain is 2000 and not 2500.
  const std::array<int, 3> moves[] = {{8, 0, 500},  {9, 0, 2000},  {0, 5, 2000},
                                      {9, 1, 2500}, {10, 2, 2700}, {2, 43, 2500}};
  for (const auto [from, to, gained] : moves) {
    Drag(from, to);
    EXPECT_EQ(Save().FightPower - power, gained) << from << " to " << to;
  }

  Restart();
  OpenWith({});
  // The sum of the two worn pieces, 320 + 50.5; selling the first leaves 50.5.
  EXPECT_EQ(Read("text_CharacterPropertyValue[1]"), ":<color=#FF0000>370.5</color>");
  EXPECT_TRUE(driver->IsVisible(Slot(43) + "/Item"));
  Save().PlayerMoney = 0;
  Tap(Slot(5) + "/Item");
  Tap(Field("btn_Sell"));
  EXPECT_EQ(Save().PlayerMoney, 800);
  EXPECT_EQ(Save().FightPower - power, 500);
  EXPECT_EQ(Entry(5).ID, 0);
  EXPECT_EQ(Read("text_CharacterPropertyValue[1]"), ":<color=#FF0000>50.5</color>");
}

TEST_F(EquipmentTest, StrengtheningRollsTheStatsForItsPriceOrChangesNothing) {
  OpenWith({{8, {72, 1, 1, 1, 1}}});
  Tap(Slot(8) + "/Item");
  EXPECT_EQ(Read("text_SkillPropertyName[0]") + Read("text_SkillPropertyValue[0]") + " " +
                Read("text_SkillPropertyValue[1]"),
            "ATK:25 24s");
  // One short of the price of 1200.
  Save().PlayerMoney = 1199;
  Tap(Field("btn_Strengthen"));
  EXPECT_EQ(Entry(8), (OneEquipData{72, 1, 1, 1, 1}));
  EXPECT_EQ(Save().PlayerMoney, 1199);

  // The refusal may cover the panel for a moment, so the test waits until it is on top again.
  ASSERT_TRUE(driver->UntilTop("UIEquipmentPanel", 3));
  driver->Step(0.2f);
  Save().PlayerMoney = 2400;
  // Money for two rolls and three taps, yet only one roll may be paid and nothing sold.
  for (const char* button : {"btn_Strengthen", "btn_Strengthen", "btn_Sell"}) Tap(Field(button));
  EXPECT_EQ(Save().PlayerMoney, 1200) << "both buttons rest while the effect plays";
  // The rolls are random, so only their bounds are checked. Both values began at 1, outside these
  // ranges, so each must have changed.
  EXPECT_THAT(Entry(8).Property1, AllOf(Ge(14), Le(42)));
  EXPECT_THAT(Entry(8).Property4, AllOf(Ge(5), Le(15)));
}

TEST_F(EquipmentTest, UnknownEntriesShowEmptyAndNewPiecesTakeTheFirstFreeSlot) {
  OpenWith({{8, {11}}, {9, {7}}, {10, {993}}});
  EXPECT_FALSE(driver->IsVisible(Slot(10) + "/Item"));
  Tap(Field("btn_Back"));
  UIEquipmentPanel::SaveNewEquipData();
  driver->Find(Slot(0))->GetAbove<UIEquipmentPanel>()->AddNewItem(6, 2);
  // ID 62 comes from the arguments 6 and 2. Entry 9 held an unknown ID and so counts as free,
  // while the empty worn slots are passed over.
  EXPECT_EQ(Entry(9), (OneEquipData{62, 8, 0, 16, 0}));
  Open();
  EXPECT_EQ(driver->Find(Field("bagView/View/Content"))->ChildCount(), 37);
}

TEST_F(EquipmentTest, TheHubFilesANewPieceInTheFirstEmptyEntry) {
  EnterLobby();
  Entry(0) = {43};
  Hub().AddNewEquip(6, 2);
  Hub().AddNewEquip(993, 1);
  EXPECT_EQ(Entry(1), (OneEquipData{62, 4, 0, 8, 0})) << "the row's own values";
  EXPECT_EQ(Entry(2).ID, 0) << "an unknown piece is not filed";
  Open();
  EXPECT_TRUE(driver->IsVisible(Slot(1) + "/Item/Face/Icon"));

  // Fills the empty entries, so the next piece finds no room and must leave the record untouched.
  for (OneEquipData& entry : Save().EquipSaveDatas) entry.ID = entry.ID == 0 ? 11 : entry.ID;
  const std::vector<OneEquipData> full = Save().EquipSaveDatas;
  Hub().AddNewEquip(6, 2);
  EXPECT_EQ(Save().EquipSaveDatas, full);
}

}  // namespace
}  // namespace game
