/*
 * Plays the reward boxes through the lobby's panels and compares what the screens show with what
 * the saved record gains or loses. Most tests plant a record with Enter, move the clock or tap
 * their way to a box, and hand over to ExpectBox, which follows the opening to its end. Reading
 * the record again after Restart shows which changes last. The odds are tested without the panels,
 * by drawing thousands of times and comparing shares.
 */
#include <numeric>

#include "game/rewards/BoxDraw.h"
#include "game/rewards/Boxes.h"
#include "game/rewards/Countdown.h"
#include "game/rewards/UIFreeFiveGiftPanel.h"
#include "game/rewards/UIGetPrizePanel.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr char kStagePage[] = "UIMainContentPanel1";

int Sum(const std::vector<int>& list) { return std::accumulate(list.begin(), list.end(), 0); }
// Adding up both lists makes a grant visible whichever card was drawn.
int CardsHeld() { return Sum(Save().WeaponCardNumList) + Sum(Save().SkillCardNumList); }
std::string Slot(int index, const std::string& part) {
  return "BoxPoolItem.BoxPoolList[" + std::to_string(index) + "]/" + part;
}

class BoxesTest : public GameTest {
 protected:
  // Booting here lets a test body change Save() and Hub() before it calls Enter.
  BoxesTest() { Boot(); }

  // Everything is set before the lobby opens, since the lobby acts on it. In slots, 0 is an empty
  // place and any other number a box of that level; wonBox 0 means that no box was won. All three
  // waits start now.
  void Enter(std::vector<int> slots, int gold, int wonBox = 0) {
    Save().BoxList = std::move(slots);
    Save().LastGetBoxTime.assign(3, DateTime::Now());
    Save().ReviveGoldCoins = gold;
    Save().NeedShowTutorial = false;
    Hub().BoxNumLevel = wonBox;
    EnterLobby();
  }

  /// Sees through the box that has just begun to open: the record must gain just what its cards show.
  void ExpectBox(int copiesPerCard) {
    ASSERT_EQ(Top(), "UIOpenBoxPanel");
    // Has to be read before the cards are granted, so call ExpectBox right after the tap that
    // opens the box. Any later, and the gain would come out too small.
    const int before = CardsHeld();
    ASSERT_TRUE(driver->Until([this] { return driver->IsVisible("UIOpenBoxPanel.prompt"); }, 4));
    int shown = 0;
    // Only active children count as shown. Four of them at 15 copies each must add 60 cards to the
    // record.
    for (const auto& card : driver->Find("UIOpenBoxPanel.Content")->Children()) shown += card->IsActive();
    EXPECT_EQ(driver->Read("UIOpenBoxPanel.Content/Card/Show/Num"), std::to_string(copiesPerCard));
    Tap("UIOpenBoxPanel.btn_Close");
    ASSERT_TRUE(driver->Until([this] { return Top() != "UIOpenBoxPanel"; }, 2));
    driver->Step(0.1f);
    EXPECT_EQ(CardsHeld() - before, shown * copiesPerCard);
    EXPECT_FALSE(Hub().isOpenBoxPanel);
  }

  // The clock jumps in one go, then over a second of frames lets the countdowns catch up. Those
  // frames use up time too, so tests compare only the start of a countdown's text.
  void Wait(double seconds) {
    driver->MoveClock(seconds);
    driver->Step(1.1f);
  }
};

TEST(CountdownTest, PadsEachPartAndSurvivesAnyNumber) {
  EXPECT_EQ(CountdownText(7199.5), "01h59m59s");
  EXPECT_EQ(CountdownText(7), "00h00m07s");
  // Leading parts that are zero are dropped and fractions cut off, so 7.9 gives "07s". Negative
  // numbers and NAN count as zero, and 1e30 stops at the largest 32-bit int, 2147483647 seconds.
  const std::pair<double, const char*> cases[] = {
      {3605, "01h00m05s"}, {125, "02m05s"}, {7.9, "07s"}, {-5, "00s"}, {NAN, "00s"}, {1e30, "596523h14m07s"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(ShortCountdownText(seconds), text);
}

TEST_F(BoxesTest, AWonBoxWaitsThroughARestartAndThenOpensFree) {
  Enter({0, 3, 0}, 50, 2);
  ASSERT_TRUE(driver->UntilTop(kStagePage, 2));
  EXPECT_THAT(Save().BoxList, ElementsAre(2, 3, 0));
  Restart();
  EnterLobby();
  // A level 2 box waits an hour: 3600 - 3005 leaves 595 seconds, or 09m55s, less the frames
  // stepped. The 600 seconds further down then end the wait.
  Wait(3005);
  EXPECT_THAT(driver->Read(Slot(0, "TimeText")), testing::StartsWith("09m5"));
  Tap(Slot(0, "Box"));
  Wait(600);
  driver->Step(5);
  Tap(Slot(0, "ClickButton"));
  ExpectBox(15);
  const int cards = CardsHeld();
  Restart();
  EXPECT_THAT(Save().BoxList, ElementsAre(0, 3, 0));
  EXPECT_EQ(Save().ReviveGoldCoins, 50);
  EXPECT_EQ(CardsHeld(), cards);
}

TEST_F(BoxesTest, AWonBoxStartsItsWaitWhenTheLobbyOpensOnAnotherTab) {
  Hub().Taggle = TaggleEnum::Shop;
  Enter({0, 0, 0}, 0, 1);
  // The time that Enter wrote for slot 0 is now 5000 seconds old. A ten-minute wait counted from
  // it would be long over, so "09m5" proves that the won box got a fresh start time.
  driver->MoveClock(5000);
  ASSERT_TRUE(driver->UntilTop("UIMoneyPanel", 2));
  Tap("UIMainPanel.btn_Stage");
  EXPECT_THAT(driver->Read(Slot(0, "TimeText")), testing::StartsWith("09m5"));
}

TEST_F(BoxesTest, OpeningEarlyChargesTheShownPriceOnceAndASaveNeverHoldsBothBoxAndCards) {
  // The level 3 box costs 79, one more than the gold at hand, so it is refused. The level 1 box
  // costs 9, which leaves 69.
  Enter({0, 2, 3}, 78, 1);
  ASSERT_TRUE(driver->UntilTop(kStagePage, 2));
  Tap(Slot(2, "Box"));
  EXPECT_EQ(driver->Read("BoxPoolItem.textGold[2]"), "79");
  Tap(Slot(2, "ClickButton"));
  EXPECT_EQ(Top(), "UITipsPanel");
  driver->Step(5);
  EXPECT_FALSE(driver->IsVisible(Slot(2, "ClickButton")));

  Tap(Slot(0, "Box"));
  Tap(Slot(0, "ClickButton"));
  EXPECT_EQ(driver->Read("UIMainPanel.text_NowGold"), "69");
  // The restart comes as soon as the cards are in the record, while the box is still opening. By
  // then the slot must be empty and the price paid.
  ASSERT_TRUE(driver->Until([before = CardsHeld()] { return CardsHeld() > before; }, 3));
  Restart();
  EXPECT_THAT(Save().BoxList, ElementsAre(0, 2, 3));
  EXPECT_EQ(Save().ReviveGoldCoins, 69);
}

TEST_F(BoxesTest, AWaitFromAnAbsurdDateHasAnUnaffordablePriceRatherThanAWrappedOne) {
  Enter({1, 0, 0}, 1'000'000);
  // Set after Enter, which would overwrite it. The wait left is so long that a price wrapping
  // round to a small or negative number could be paid from the million gold; the refusal and the
  // untouched gold rule that out.
  Save().LastGetBoxTime[0] = DateTime::FromDate(9999, 1, 1);
  Wait(0);
  Tap(Slot(0, "Box"));
  Tap(Slot(0, "ClickButton"));
  EXPECT_EQ(Top(), "UITipsPanel");
  EXPECT_EQ(Save().ReviveGoldCoins, 1'000'000);
}

TEST_F(BoxesTest, AWatchedVideoOpensTheSmallestBoxAndHastensTheOthers) {
  Enter({1, 2, 0}, 0);
  const auto askForVideo = [this](int slot) {
    driver->Step(1);
    Tap(Slot(slot, "Box"));
    Tap(Slot(slot, "VideoButton"));
  };
  // A video closed early must change nothing. A watched one takes half an hour off the level 2
  // box, whose hour then reads "29m", whereas the level 1 box opens at once.
  askForVideo(1);
  CloseVideo();
  EXPECT_EQ(Save().BoxReduceTime[1], 0);
  askForVideo(1);
  WatchVideo();
  askForVideo(0);
  WatchVideo();
  ExpectBox(10);
  EXPECT_THAT(Save().BoxList, ElementsAre(0, 2, 0));
  EXPECT_THAT(driver->Read(Slot(1, "TimeText")), testing::StartsWith("29m"));
}

TEST_F(BoxesTest, ASpareBoxIsBoughtOrGivenUp) {
  // With all three slots taken the won box has no place to wait, so the player must buy it or give
  // it up. Level 3 costs exactly the 80 gold held and offers no video.
  Enter({1, 1, 1}, 80, 3);
  EXPECT_FALSE(driver->IsVisible("UIGetNullBoxPanel.btn_Video"));
  Tap("UIGetNullBoxPanel.btn_Yes");
  ExpectBox(30);
  EXPECT_THAT(Save().BoxList, ElementsAre(1, 1, 1));
  EXPECT_EQ(Save().ReviveGoldCoins, 0);

  Restart();
  Enter({1, 1, 1}, 29, 2);
  Tap("UIGetNullBoxPanel.btn_Yes");
  ASSERT_TRUE(driver->UntilTop("UIGetNullBoxPanel", 2));
  Tap("UIGetNullBoxPanel.btn_No");
  EXPECT_EQ(Top(), kStagePage);
  EXPECT_EQ(Save().ReviveGoldCoins, 29);
  EXPECT_FALSE(Hub().isOpenBoxPanel);
}

TEST_F(BoxesTest, TheSmallestSpareBoxOpensForAWatchedVideo) {
  Enter({1, 1, 1}, 0, 1);
  Tap("UIGetNullBoxPanel.btn_Video");
  CloseVideo();
  driver->Step(1);
  Tap("UIGetNullBoxPanel.btn_Video");
  WatchVideo();
  ExpectBox(10);
  EXPECT_EQ(Top(), kStagePage);
}

TEST_F(BoxesTest, QueuedBoxesOpenOneAfterAnotherWithoutATap) {
  Enter({0, 0, 0}, 0);
  OpenBoxes(1, 3);
  int grants = 0, held = CardsHeld();
  // Counts the frames in which the number of cards changed. Boxes granted together in one frame
  // would count once and miss the expected 3.
  driver->beforeFrame = [&] { grants += std::exchange(held, CardsHeld()) != CardsHeld(); };
  ASSERT_TRUE(driver->UntilTop(kStagePage, 20));
  EXPECT_EQ(grants, 3);
  EXPECT_EQ(Hub().BuyManyBox, -1);
}

TEST_F(BoxesTest, TheMoneyTabPaysOnItsTimersAndSellsBoxes) {
  Enter({0, 0, 0}, 2000);
  const int money = Save().PlayerMoney;
  Tap("UIMainPanel.btn_Money");
  Tap("UIMoneyPanel.btn_GainGift");
  EXPECT_EQ(Save().PlayerMoney, money);
  // Before this wait the gift pays nothing. After it, two taps pay 500 only once, as the first
  // starts a new wait of two hours.
  Wait(kDailyBoxSeconds);
  for (int i = 0; i < 2; ++i) Tap("UIMoneyPanel.btn_GainGift");
  EXPECT_EQ(Save().PlayerMoney, money + 500);
  EXPECT_EQ(driver->Read("UIMoneyPanel.moneyText"), "01h59m59s");

  Tap("UIMoneyPanel.btn_DailyGain");
  CloseVideo();
  EXPECT_EQ(driver->Read("UIMoneyPanel.dailyMoneyText"), "GET");
  driver->Step(1);
  Tap("UIMoneyPanel.btn_DailyGain");
  WatchVideo();
  ExpectBox(15);

  // These two purchases use up all 2000 gold, so the third is refused.
  Tap("UIMoneyPanel.Content/BigBox/BuyButton");
  ExpectBox(300);
  Tap("UIMoneyPanel.Content/Box3/BuyButton");
  ExpectBox(30);
  Tap("UIMoneyPanel.Content/Box3/BuyButton");
  EXPECT_EQ(Top(), "UITipsPanel");

  Restart();
  EnterLobby();
  Tap("UIMainPanel.btn_Money");
  EXPECT_NE(driver->Read("UIMoneyPanel.dailyMoneyText"), "GET");
  EXPECT_EQ(Save().ReviveGoldCoins, 0);
}

TEST_F(BoxesTest, TheFiveStageGiftIsTakenOnceOrTripledByAWatchedVideo) {
  // The gift may be money, gold or cards; their sum lets one check serve whichever is drawn.
  const auto wealth = [] { return Save().PlayerMoney + Save().ReviveGoldCoins + CardsHeld(); };
  for (const bool byVideo : {false, true}) {
    Save().Show5Gift = 1;
    Enter({0, 0, 0}, 0);
    const int before = wealth();
    Tap("UIMainPanel.btn_FreeGift");
    // The number starts after three leading characters.
    const int single = std::stoi(driver->Read("UIFreeFiveGiftPanel.text_Num").substr(3));
    Tap("UIFreeFiveGiftPanel.btn_AdDouble");
    byVideo ? WatchVideo() : CloseVideo();
    if (!byVideo) Tap("UIFreeFiveGiftPanel.btn_Single");
    ASSERT_TRUE(driver->UntilTop(kStagePage, 2));
    EXPECT_FALSE(driver->IsVisible("UIMainPanel.btn_FreeGift"));
    Restart();
    EXPECT_EQ(wealth() - before, single * (byVideo ? 3 : 1));
  }
}

TEST_F(BoxesTest, APrizeIsGrantedAtOnceAndCountedWhenItLands) {
  Enter({0, 0, 0}, 5);
  // The record rises to 9 at once, but the label stays at 5 until the panel has closed and one
  // more frame has run.
  UIGetPrizePanel::Give({PrizeKind::Gold, 4});
  driver->Step(1.2f);
  EXPECT_EQ(Save().ReviveGoldCoins, 9);
  EXPECT_EQ(driver->Read("UIMainPanel.text_NowGold"), "5");
  ASSERT_TRUE(driver->UntilTop(kStagePage, 0.5f));
  driver->Frame();
  EXPECT_EQ(driver->Read("UIMainPanel.text_NowGold"), "9");

  UIGetPrizePanel::Give({.kind = PrizeKind::Cards, .num = 30, .level = 3, .id = 27});
  driver->Step(1.7f);
  // Card ids start at 1, so id 27 is found at index 26.
  EXPECT_EQ(Save().WeaponCardNumList[26], 30);
  EXPECT_EQ(driver->Read("UIMainPanel.text_WeaponRed"), "1");
}

TEST_F(BoxesTest, OnlyWhatThePlayerHadNothingOfIsMarkedNew) {
  Save().WeaponLevelList[9] = 1;
  // A count of 0 already marks the skill as had, so skill 2 isn't new, while the untouched skill 3
  // is.
  Save().SkillCardNumList[1] = 0;
  for (const Card card : {Card{false, 10}, Card{false, 11}, Card{true, 2}, Card{true, 3}}) card.Grant(5);
  EXPECT_THAT((std::array{Save().NewNewWeapon[9], Save().NewNewWeapon[10], Save().NewNewSkill[1],
                          Save().NewNewSkill[2]}),
              ElementsAre(0, 1, 0, 1));
}

constexpr int kDraws = 8000;

/// The shares of skills, and of guns of one to four stars.
std::vector<double> SharesOf(const BoxDraw& box, int position) {
  std::vector<double> shares(5);
  for (int i = 0; i < kDraws; ++i) shares.at(box.DrawCard(position).Stars()) += 1.0 / kDraws;
  return shares;
}

auto About(std::vector<double> shares) { return testing::Pointwise(testing::DoubleNear(0.02), shares); }

TEST_F(BoxesTest, BoxesKeepTheirOdds) {
  // The first card of a box has a fixed star grade; later cards follow the mixed odds. Each list
  // is ordered as in SharesOf, skills first.
  const struct {
    int level, fewest, most;
    std::vector<double> first, later;
  } grades[] = {{1, 2, 4, {0, 1, 0, 0, 0}, {0.4, 0.51, 0.09, 0, 0}},
                {2, 3, 6, {0, 0, 1, 0, 0}, {0.4, 0.33, 0.27, 0, 0}},
                {3, 5, 8, {0, 0, 0, 1, 0}, {0.4, 0.3, 0.24, 0.06, 0}},
                {4, 5, 8, {0, 0, 0, 1, 0}, {0.4, 0.3, 0.24, 0.06, 0}}};
  for (const auto& grade : grades) {
    const BoxDraw box(grade.level);
    std::set<int> counts;
    for (int i = 0; i < 100; ++i) counts.insert(box.DrawCardCount());
    EXPECT_EQ(std::pair(*counts.begin(), *counts.rbegin()), std::pair(grade.fewest, grade.most));
    EXPECT_THAT(SharesOf(box, 0), About(grade.first));
    EXPECT_THAT(SharesOf(box, 1), About(grade.later));
  }
  EXPECT_EQ(BoxDraw(5).DrawCardCount(), 0);

  // Once held, a four-star gun joins the three-star pool with an equal chance: beside nine such
  // guns its share would be 0.1. This has to follow the loop, whose odds expect no four-star guns.
  Card::GunPool(4).front().Grant(1);
  const double share = 1.0 / static_cast<double>(Card::GunPool(3).size() + 1);
  EXPECT_THAT(SharesOf(BoxDraw(3), 0), About({0, 0, 0, 1 - share, share}));
}

TEST_F(BoxesTest, TheFiveStageGiftKeepsItsOdds) {
  // Gold, money, and cards of a skill, of one star and of two.
  std::vector<double> shares(5);
  for (int i = 0; i < kDraws; ++i) {
    const Prize gift = UIFreeFiveGiftPanel::ComputeAward();
    const int kind = static_cast<int>(gift.kind);
    ASSERT_EQ(gift.num, (std::array{4, 400, 7}[kind]));
    // Skill cards stay at index 2, and gun cards move on by their level, to 3 or 4.
    shares.at(gift.kind == PrizeKind::Cards && !gift.skill ? kind + gift.level : kind) += 1.0 / kDraws;
  }
  EXPECT_THAT(shares, About({0.333, 0.333, 0.133, 0.133, 0.067}));
}

}  // namespace
}  // namespace game
