/*
 * Plays the lobby's gifts, from sign-in and prize wheel to idle income and chapter bonus, by
 * pressing their buttons and comparing what the player owns before and after. Enter sets the
 * starting currencies and the baseline, Open chooses the panel that Press and Read then address,
 * and Gain gives the change since it was last called. Because Gain moves the baseline, the order
 * of these calls matters in each test. Simulated time and the clock are moved by hand, and a
 * restart shows which results were saved.
 */
#include <fmt/format.h>

#include <numeric>

#include "engine/core/Files.h"
#include "game/core/EventCenter.h"
#include "game/hub/Texts.h"
#include "game/rewards/Boxes.h"
#include "game/rewards/UILuckyCardPanel.h"
#include "game/rewards/UISuperGiftBox.h"
#include "game/rewards/WheelPrize.h"
#include "game/ui/Faces.h"
#include "support/GameTest.h"
#include "support/Serving.h"

namespace game {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

constexpr char kStagePage[] = "UIMainContentPanel1";
constexpr double kHour = 3600, kDay = 24 * kHour;

/// Money, gold and cards.
using Wealth = std::array<int, 3>;

// The Wealth values in the tests rely on this order. Cards of weapons and skills are counted
// together.
Wealth Held() {
  const auto sum = [](const std::vector<int>& list) { return std::reduce(list.begin(), list.end()); };
  return {Save().PlayerMoney, Save().ReviveGoldCoins,
          sum(Save().WeaponCardNumList) + sum(Save().SkillCardNumList)};
}

class GiftsTest : public GameTest {
 protected:
  GiftsTest() { Boot(); }

  // The baseline is taken last, so the first Gain leaves out whatever entering the lobby itself
  // changed.
  void Enter(int money, int gold) {
    Save().PlayerMoney = money;
    Save().ReviveGoldCoins = gold;
    SkipEntryDialogs();
    EnterLobby();
    counted = Held();
  }

  /// By a button of the stage page; `Press` and `Read` then mean that panel's fields.
  void Open(const std::string& button) {
    Tap("UIMainContentPanel." + button);
    // The prefix comes from whatever is on top just after the tap, so a field pressed later still
    // belongs to this panel even when a toast or video has covered it.
    panel = Top() + ".";
    driver->Step(0.2f);
  }
  void Press(const std::string& field) { Tap(panel + field); }
  std::string Read(const std::string& field) { return driver->Read(panel + field); }
  int Number(const std::string& field) { return std::stoi(Read(field)); }

  /// Since the last call.
  Wealth Gain() {
    // Reading also moves the baseline: a second call straight after gives zeros, and a bare call
    // discards what came before.
    const Wealth before = std::exchange(counted, Held());
    return {counted[0] - before[0], counted[1] - before[1], counted[2] - before[2]};
  }

  /// Closes the offer's video once, which must pay nothing, and then watches it.
  void EarnByVideo(const std::string& field) {
    Press(field);
    CloseVideo();
    driver->Step(0.5f);
    EXPECT_EQ(Gain(), Wealth{});
    Press(field);
    WatchVideo();
  }

  void ExpectToast(const std::string& text) {
    EXPECT_EQ(Top(), "UITipsPanel");
    EXPECT_EQ(Hub().TipsString, text);
    driver->Step(1);
  }

  /// Lets the boxes that have begun to open play out, and counts them.
  int BoxesOpened(int level) {
    EXPECT_EQ(Top(), "UIOpenBoxPanel");
    EXPECT_EQ(Hub().OpenWhitchBox, level);
    // BuyManyBox holds the boxes beyond the first, hence the 1. It is read before the wait, while
    // the opening is still under way.
    const int boxes = Hub().BuyManyBox + 1;
    EXPECT_TRUE(driver->Until([this] { return Top() != "UIOpenBoxPanel"; }, 20));
    // This uses up the gain, so a caller cannot ask for the cards again.
    EXPECT_GT(Gain()[2], 0);
    return boxes;
  }

  void RestartKeepingWealth() {
    const Wealth before = Held();
    Restart();
    // Compared before Enter, which writes the same money and gold into the save and would hide a
    // loss.
    EXPECT_EQ(Held(), before);
    Enter(before[0], before[1]);
  }

  std::string panel;
  Wealth counted{};
};

TEST_F(GiftsTest, TheEntryDialogsComeInTheirOrder) {
  Save().wave = 9;
  Hub().BoxNumLevel = 1;
  Hub().needShowStageReward = true;
  EnterLobby();
  std::vector<std::string> seen;
  // Waits for a dialog other than the last one recorded, so one that is still closing is not
  // listed twice. After 5 seconds it records whatever is on top, and the list comparison then
  // fails.
  const auto await = [&] {
    driver->Until([&] { return Top() != kStagePage && (seen.empty() || Top() != seen.back()); }, 5);
    driver->Step(0.5f);
    seen.push_back(Top());
  };
  await();
  await();
  ASSERT_THAT(seen, ElementsAre("UIGetBoxPanel", "UISuperGiftBox"));
  // The gift panel answers its back button with a toast until a draw has been made, so one draw
  // has to be played out before the dialogs can be closed in turn.
  Tap("UISuperGiftBox.currentMedium");
  driver->Step(4);
  for (int dialog = 0; dialog < 3; ++dialog) {
    Tap(Top() + ".btn_Back");
    await();
  }
  EXPECT_THAT(
      seen, ElementsAre("UIGetBoxPanel", "UISuperGiftBox", "UISignInPanel", "UIPrizePanel", "UIThanksPanel"));
}

TEST_F(GiftsTest, SignInOpensOneDayAtATimeAndPaysItOnce) {
  Enter(0, 0);
  Open("btn_Sign");
  Press("btn_SignIn");
  // The second press and the double button come after the day is claimed, so the gain below must
  // still be a single payment.
  Press("btn_SignIn");
  Press("btn_Double");
  EXPECT_EQ(Gain(), (Wealth{SignInDataManager::GetSignInInfo(1)->Num, 0, 0}));
  EXPECT_TRUE(Save().HaveSignInFirst);
  RestartKeepingWealth();

  const auto returnAfter = [this](double seconds) {
    if (Top() != kStagePage) Press("btn_Back");
    driver->MoveClock(seconds);
    Open("btn_Sign");
  };
  // One minute short of a day must pay nothing. The 120 seconds added next bring the total to a
  // day and one minute, which opens day two.
  returnAfter(kDay - 60);
  Press("btn_SignIn");
  EXPECT_EQ(Gain(), Wealth{});
  returnAfter(120);
  EarnByVideo("btn_Double");
  EXPECT_EQ(Gain(), (Wealth{0, 2 * SignInDataManager::GetSignInInfo(2)->Num, 0}));
  // Ten days away open one day, not ten: the third is paid, here as two boxes because of the
  // video, and the fourth stays at -1.
  returnAfter(10 * kDay);
  EarnByVideo("btn_Double");
  EXPECT_EQ(BoxesOpened(2), 2);
  EXPECT_THAT(std::vector(Save().SignInStatus.begin(), Save().SignInStatus.begin() + 4),
              ElementsAre(1, 1, 1, -1));
  EXPECT_EQ(Save().SignInTimes, 3);
}

TEST_F(GiftsTest, TheCalendarStartsOverAfterItsLastDay) {
  // Marks all days but the last as claimed, so the next sign-in completes the calendar and clears
  // it to -1 throughout.
  std::fill(Save().SignInStatus.begin(), Save().SignInStatus.end() - 1, 1);
  Enter(0, 0);
  Open("btn_Sign");
  Press("btn_SignIn");
  EXPECT_EQ(BoxesOpened(3), 1);
  EXPECT_THAT(Save().SignInStatus, Each(-1));
  EXPECT_EQ(Save().SignInFreshTime, 1);
  Press("btn_Back");
  driver->MoveClock(kDay);
  Open("btn_Sign");
  EXPECT_TRUE(driver->IsVisible(panel + "Content/0/Bg/NowSelect"));
  EXPECT_FALSE(driver->IsVisible(panel + "Content/29/Bg/Right"));

  // The tutorial's event claims the open day and closes the panel without a press.
  EventCenter::Broadcast(EventTypeEnum::TutorialOutSignIn);
  EXPECT_EQ(Save().SignInStatus[0], 1);
  EXPECT_EQ(Top(), kStagePage);
}

class WheelTest : public GiftsTest {
 protected:
  bool IsOffering() { return !driver->IsVisible(panel + "offerCards[0]/Cover"); }

  /// Sees through the spin that has just begun: it must pay what the segment under the pointer shows.
  void ExpectSpin() {
    // Drops the price of the spin, so that the comparison below sees the prize alone.
    Gain();
    // Leaving must be refused while the wheel turns.
    Press("btn_Back");
    ASSERT_EQ(Top(), "UIPrizePanel");
    driver->Step(2.3f);
    const auto segments = driver->Find(panel + "RotatePool")->Children();
    const auto height = [](const auto& segment) { return segment->Find("Prize")->Position().y; };
    // The pointer is at the top, so the winner is the segment whose prize picture stands highest
    // once the wheel has stopped.
    const int won = (*std::max_element(segments.begin(), segments.end(), [&](const auto& a, const auto& b) {
                      return height(a) < height(b);
                    }))->SiblingIndex();
    const std::string view = fmt::format("RotatePool/Segment{}/Prize", won);
    if (Top() == "UIOpenBoxPanel") {
      EXPECT_EQ(PictureAt(view), BoxPicture(Hub().OpenWhitchBox));
      EXPECT_FALSE(IsOffering());
    } else {
      Wealth shown{};
      const bool isGold = PictureAt(view) == ResourceMananger::GetMoneySprite("金条");
      const bool isCards = driver->IsVisible(panel + view + "/Stars/Star1");
      // The prize goes into the one place its picture names and the others stay 0, so a payment in
      // the wrong currency, or in two, fails as well.
      shown[isCards ? 2 : isGold ? 1 : 0] = Number(view + "/Num");
      EXPECT_EQ(Gain(), shown);
    }
    ASSERT_TRUE(driver->Until([this] { return IsOffering(); }, 10));

    // The pick outlasts a visit to the lobby, and holds up the next spin.
    Press("btn_Back");
    Open("btn_Prize");
    // Clears the cards that a box may have paid meanwhile, so the check below shows just that the
    // spin button neither charges nor pays.
    Gain();
    Press("btn_Buy");
    EXPECT_EQ(Gain(), Wealth{});
    Press("btn_ChoosePool[1]");
    driver->Step(0.4f);
    // The chosen card replaces the prize on the segment that was won, which is how the wheel
    // changes from spin to spin.
    EXPECT_EQ(Read(view + "/Num"), Read("offerCards[1]/Prize/Num"));
    EXPECT_EQ(PictureAt(view), PictureAt("offerCards[1]/Prize"));
  }

  ResourceMananger::SpriteAsset PictureAt(const std::string& view) {
    return Face(driver->Find(panel + view + "/Image"));
  }
};

TEST_F(WheelTest, StopsOnThePrizeThatItPays) {
  Enter(0, 200);
  Open("btn_Prize");
  for (int spin = 0; spin < 12; ++spin) {
    Press("btn_Buy");
    EXPECT_EQ(Gain(), (Wealth{0, spin == 0 ? 0 : -10, 0}));
    // A fatal failure inside the helper ends that helper alone. This wrapper ends the test too, so
    // later spins do not run on a wheel in an unknown state.
    ASSERT_NO_FATAL_FAILURE(ExpectSpin());
  }
}

TEST_F(WheelTest, IsFreeEveryTwelveHoursAndOtherwiseCostsGoldOrAVideo) {
  // Dates the last free spin 11 hours and 59 minutes back, so that moving the clock by 60 seconds
  // later makes the next one free.
  Save().LastRotateTime = DateTime::Now().AddSeconds(60 - 12 * kHour);
  const DateTime last = Save().LastRotateTime;
  Enter(0, 9);
  Open("btn_Prize");
  Press("btn_Buy");
  ExpectToast(TextOf(Tip::NotEnoughGold));
  EarnByVideo("btn_Ads");
  ExpectSpin();
  // A spin earned by video must not restart the twelve hours.
  EXPECT_EQ(Save().LastRotateTime, last);

  Press("btn_Back");
  driver->MoveClock(60);
  Open("btn_Prize");
  EXPECT_EQ(Read("text_Price"), "Free");
  Press("btn_Buy");
  ExpectSpin();
  // The free spin's time has to be saved with the rest, or the price after the restart would read
  // "Free" again.
  RestartKeepingWealth();
  Open("btn_Prize");
  EXPECT_EQ(Read("text_Price"), "10");
}

TEST_F(GiftsTest, DrawsKeepTheirOdds) {
  constexpr int kDraws = 20000;
  std::array<int, 6> rows{};
  // Rows are numbered from 8 to 13, and at() throws on a number outside them.
  for (int draw = 0; draw < kDraws; ++draw) ++rows.at(WheelPrize::Get3Choose() - 8);
  const std::array percents = {15, 2, 23, 23, 5, 32};
  // For the row at 32 percent, 20000 draws have a standard deviation of about 0.33 points, so a
  // tolerance of 1 leaves some three deviations.
  for (size_t row = 0; row < rows.size(); ++row) EXPECT_NEAR(100. * rows[row] / kDraws, percents[row], 1);

  // Gives the least and the greatest of 10000 draws. Zeros are dropped, which lets a draw return 0
  // for an offer that is not to be counted. Both ends must turn up, so a range that is too narrow
  // fails like one that is too wide.
  const auto rangeOf = [](auto draw) {
    std::vector<int> values(kDraws / 2);
    std::generate(values.begin(), values.end(), draw);
    std::erase(values, 0);
    const auto [least, most] = std::minmax_element(values.begin(), values.end());
    return std::pair(*least, *most);
  };
  EXPECT_EQ(rangeOf([] {
              const WheelPrize offer = WheelPrize::DrawOffer();
              return offer.type == RewardType::Gold ? offer.num : 0;
            }),
            std::pair(5, 15));

  using enum UILuckyCardPanel::TypeMoney;
  const std::tuple<UILuckyCardPanel::TypeMoney, int, int, int> cards[] = {
      {money, 1, 40, 200}, {money, 2, 80, 400}, {money, 3, 80, 720}, {gold, 1, 30, 190}, {gold, 2, 40, 360}};
  for (const auto& [type, step, least, most] : cards)
    EXPECT_EQ(rangeOf(std::bind(UILuckyCardPanel::GetRanMoney, type, step)), std::pair(least, most));

  // Of the twelve prizes, 5 are money and 4 are gold; the other 3 are left unchecked here.
  for (int grid = 0; grid < 100; ++grid) {
    std::map<PrizeKind, std::vector<int>> amounts;
    for (const Prize& prize : UISuperGiftBox::RollPrizes(12)) amounts[prize.kind].push_back(prize.num);
    EXPECT_THAT(amounts[PrizeKind::Money], AllOf(testing::SizeIs(5), Each(AllOf(Ge(300), Le(1000)))));
    EXPECT_THAT(amounts[PrizeKind::Gold], AllOf(testing::SizeIs(4), Each(AllOf(Ge(3), Le(10)))));
  }
}

class GiftDrawTest : public GiftsTest {
 protected:
  // Set by hand because this panel is not reached through Open, which would otherwise fill in the
  // prefix.
  GiftDrawTest() { panel = "UISuperGiftBox."; }

  /// Draws until the panel closes itself; each draw must pay the lit slot. Gives the draws that took a video.
  std::vector<int> DrawAll() {
    std::vector<int> videos;
    std::set<int> won;
    driver->Step(0.4f);
    Press("btn_Back");
    ExpectToast(TextOf("SuperGift", 7));
    for (int draw = 1; draw <= 12; ++draw) {
      if (driver->Find(panel + "currentMedium")->Name() == "VideoDraw") {
        videos.push_back(draw);
        EarnByVideo("currentMedium");
      } else {
        Press("currentMedium");
      }
      // Pressed while a draw is running, this button must start no second one; the count of won
      // slots below would show it.
      if (draw < 12) Press("currentLeft");
      EXPECT_TRUE(driver->UntilTop("UIGetPrizePanel", 4));
      const Wealth gain = Gain();
      for (const auto& slot : driver->Find(panel + "grid")->Children()) {
        // A slot that is on is still to be won, and insert fails for one won earlier, so the
        // checks below run for the newly won slot.
        if (slot->Get<engine::Toggle>()->IsOn() || !won.insert(slot->SiblingIndex()).second) continue;
        EXPECT_LT(glm::distance(slot->Position(), driver->Find(panel + "selectImage")->Position()), 1);
        // A slot pays in one kind, so the sum is that one amount and the kind need not be known.
        EXPECT_EQ(std::to_string(gain[0] + gain[1] + gain[2]), Label(slot));
      }
      EXPECT_EQ(won.size(), draw);
      driver->Step(1.7f);
    }
    EXPECT_EQ(Top(), kStagePage);
    EXPECT_FALSE(Hub().needShowStageReward);
    return videos;
  }
};

TEST_F(GiftDrawTest, TheStageGiftAsksForEveryThirdVideo) {
  Save().wave = 17;
  Hub().needShowStageReward = true;
  Enter(0, 0);
  ASSERT_TRUE(driver->UntilTop("UISuperGiftBox", 1));
  EXPECT_EQ(Read("text_Title"), "Chapter 2 cleared");
  EXPECT_THAT(DrawAll(), ElementsAre(3, 6, 9, 12));
}

TEST_F(GiftDrawTest, TheWelcomeGiftBeginsWithSixFreeDrawsAndComesOnce) {
  Save().wave = 2;
  Enter(0, 0);
  Tap("UIMainPanel.welcomeGift");
  // Draws 1 to 6 are free, and from the seventh on each second draw takes a video.
  EXPECT_THAT(DrawAll(), ElementsAre(7, 9, 11));
  RestartKeepingWealth();
  EXPECT_FALSE(driver->IsVisible("UIMainPanel.welcomeGift"));
}

TEST_F(GiftsTest, LuckyCardsTakeTheStakeAndPayTheLitCard) {
  Enter(199, 400);
  Open("btn_Lucky");
  // The stake already stands at its lowest, so reducing it must leave 100.
  Press("btn_Reduce");
  EXPECT_EQ(Number("text_Money"), 100);
  // Each press doubles the stake until its cap: 100 times 2 to the 14th is 1638400, so the last
  // two of the 16 presses change nothing.
  for (int press = 0; press < 16; ++press) driver->Tap(panel + "btn_Add");
  EXPECT_EQ(Number("text_Money"), 1638400);
  Press("btn_Prize");
  ExpectToast(TextOf(Tip::NotEnoughMoney));

  // Changing to gold starts again from 100, and two doublings make 400, which is all the gold
  // there is.
  for (const char* button : {"btn_Gold", "btn_Add", "btn_Add", "btn_Prize"}) Press(button);
  for (const char* ignored : {"btn_Prize", "btn_Money", "btn_Add", "btn_Close"}) Press(ignored);
  EXPECT_EQ(Gain(), (Wealth{0, -400, 0}));
  // The stake left exactly 0 gold, so a balance other than 0 means the prize has been paid.
  ASSERT_TRUE(driver->Until([] { return Save().ReviveGoldCoins != 0; }, 3));
  std::vector<int> faceUp;
  for (const auto& card : driver->Find(panel + "Content")->Children()) {
    if (!card->Find("UnOpenBg/Open")->IsActive()) continue;
    faceUp.push_back(std::stoi(Label(card->Find("UnOpenBg/Open"))));
    EXPECT_LT(glm::distance(card->Position(), driver->Find(panel + "Select")->Position()), 1);
  }
  driver->Step(1);
  // Asks for a single open card whose number equals the gold paid.
  EXPECT_THAT(faceUp, ElementsAre(Gain()[1]));
  Press("btn_Close");
  EXPECT_EQ(Top(), kStagePage);
}

TEST_F(GiftsTest, IdleIncomeGrowsWithTheClockUpToItsCap) {
  Enter(0, 0);
  driver->MoveClock(kHour);
  Open("btn_TImeGain");
  for (const char* button : {"btn_GetMoney", "btn_GetMoney", "btn_DoubleGetMoney"}) Press(button);
  EXPECT_EQ(Gain(), (Wealth{100, 0, 0}));
  // An hour earns 100 money and 2 gold; the video doubles the gold to 4, and the plain button
  // pressed next finds nothing left.
  EarnByVideo("btn_DoubleGetCoins");
  Press("btn_GetCoins");
  EXPECT_EQ(Gain(), (Wealth{0, 4, 0}));

  // The clock is back where it began, an hour before the last collection.
  RestartKeepingWealth();
  Open("btn_TImeGain");
  EXPECT_EQ(Read("text_Money") + Read("text_Coins"), "00");
  Press("btn_Close");
  // A hundred years are 876000 hours, worth 87.6 million money and 1.75 million gold, so both stop
  // at the cap of a million. The video then doubles the money beyond that cap.
  driver->MoveClock(100 * 365 * kDay);
  Open("btn_TImeGain");
  EarnByVideo("btn_DoubleGetMoney");
  Press("btn_GetCoins");
  EXPECT_EQ(Gain(), (Wealth{2'000'000, 1'000'000, 0}));
}

TEST_F(GiftsTest, IdleIncomeTrustsOnlyASoundTimePage) {
  // Malformed pages, two times that cannot be now (before this version was made, and the last second of the
  // calendar), and a sound one.
  const std::vector<std::string> pages = {
      "", "0=soon", "0=nan", "0=1e300", "0=-1e18", "0=0", "0=253402300799000", "0=4102444800000"};
  // Atomic because the server's handler runs on another thread than the test that reads it.
  std::atomic<size_t> served = 0;
  httplib::Server server;
  server.set_keep_alive_max_count(1);
  server.Get("/cgi-bin/gts/time5a.pr",
             [&](const auto&, auto& out) { out.set_content(pages.at(served++), "text/plain"); });
  const Serving serving(server);
  // The fixture has already booted once. The address must be in the settings before the second
  // Boot for the game to ask this server.
  engine::WriteFile(options.settings = folder / "settings.yaml", "time_server: " + serving.Address(""));
  Boot();
  Enter(0, 0);
  for (size_t visit = 1; visit <= pages.size(); ++visit) {
    Open("btn_TImeGain");
    const bool isSound = visit == pages.size();
    // A bad page never shows the panel, so there the wait ends once the server has handed the page
    // out; the half second that follows gives a wrongly accepted page time to appear.
    const auto hasAnswered = [&] { return isSound ? driver->IsVisible(panel + "Panel") : served == visit; };
    for (int tries = 0; tries < 10000 && !hasAnswered(); ++tries) {
      // The answer arrives in real time, which the driver's simulated steps do not wait for.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      driver->Frame();
    }
    driver->Step(0.5f);
    ASSERT_EQ(driver->IsVisible(panel + "Panel"), isSound) << pages[visit - 1];
    if (!isSound) Press("btn_Close");
  }
  EXPECT_EQ(Number("text_Money"), 1'000'000);
}

TEST_F(GiftsTest, IdleIncomeEarnsAgainAfterACollectionDatedAheadOfNow) {
  Enter(0, 0);
  Save().LastGetTimeMoney = Save().LastGetTimeCoins = DateTime::FromDate(9999, 12, 31);
  Open("btn_TImeGain");
  EXPECT_EQ(Read("text_Money") + Read("text_Coins"), "00");
  Press("btn_Close");
  // The first opening has to bring the future date back to now, or this hour would earn nothing.
  driver->MoveClock(kHour);
  Open("btn_TImeGain");
  Press("btn_GetMoney");
  EXPECT_EQ(Gain(), (Wealth{100, 0, 0}));
}

TEST_F(GiftsTest, VipRowsAreClaimedInOrderOnEachTrack) {
  Save().wave = 11;
  Enter(0, 0);
  Open("btn_BuyWeapon");
  // Finds the row by the stage number it shows, and gives an empty reference when that row is not
  // among the active ones.
  const auto rowOf = [this](int stage) -> engine::Ref<engine::Object> {
    for (const auto& row : driver->Find(panel + "mListView/View/Content")->Children()) {
      if (row->IsActive() && Label(row->Find("Level")) == std::to_string(stage)) return row;
    }
    return {};
  };
  const auto claim = [&](int stage, const std::string& half) {
    driver->Tap(rowOf(stage)->Find(half + "/ClickButton"));
    driver->Step(0.2f);
    return Gain();
  };
  // Rows stand at even stages. With wave 11, stage 4 is reached but waits for stage 2, while stage
  // 12 is still ahead.
  EXPECT_EQ(claim(4, "Up"), Wealth{});
  ExpectToast(TextOf(Tip::ClaimEarlierFirst));
  EXPECT_EQ(claim(12, "Up"), Wealth{});
  ExpectToast(TextOf(Tip::NotReached));
  const Wealth upper[] = {{200, 0, 0}, {0, 12, 0}, {600, 0, 0}, {0, 24, 0}};
  for (int row = 1; row <= 4; ++row) EXPECT_EQ(claim(2 * row, "Up"), upper[row - 1]);
  claim(10, "Up");
  EXPECT_EQ(BoxesOpened(2), 1);
  EXPECT_EQ(claim(2, "Down"), (Wealth{60, 0, 0}));

  RestartKeepingWealth();
  Open("btn_BuyWeapon");
  EXPECT_FALSE(rowOf(2)) << "it opens at the first row that is still unclaimed";
  EXPECT_EQ(claim(4, "Up"), Wealth{});
  ExpectToast(TextOf(Tip::AlreadyClaimed));
  // The upper track is claimed up to stage 10, yet the lower one goes on from its own second row.
  EXPECT_EQ(claim(4, "Down"), (Wealth{0, 4, 0}));

  // A drag that starts on a reward scrolls, and claims nothing.
  const engine::Vec2 start = driver->Aim(rowOf(6)->Find("Down/ClickButton"));
  driver->Drag(start, start - engine::Vec2(400, 0), 0.3f);
  EXPECT_EQ(Gain(), Wealth{});
  EXPECT_TRUE(rowOf(18));
}

TEST_F(GiftsTest, TheChapterBonusPaysForEveryVideo) {
  Save().wave = 20;
  Enter(0, 0);
  Open("btn_Chapter1");
  EXPECT_EQ(Read("text_Money") + Read("text_Gold"), "+900+9");
  // The same offer pays in full again, unlike the gifts that are claimed once.
  for (int video = 0; video < 2; ++video) {
    EarnByVideo("btn_ShowAd2");
    EXPECT_EQ(Gain(), (Wealth{900, 0, 0}));
  }
  EarnByVideo("btn_ShowAd1");
  EXPECT_EQ(Gain(), (Wealth{0, 9, 0}));
}

}  // namespace
}  // namespace game
