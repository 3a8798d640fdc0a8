/*
 * Runs the booted game to check its ads, event journal, offline network and telemetry. The ad
 * tests start at the title screen with the login panel disabled, request videos or cards through
 * the hub, and compare broadcasts, notices, saved balances and the text added to the journal file.
 * The telemetry tests run an HTTP server on its own thread, whose handlers store posts under a
 * mutex while the test thread runs frames and collects them. The server must be listening and its
 * port written to the settings before the game boots.
 */
#include <fmt/core.h>
#include <httplib.h>

#include <list>
#include <mutex>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "game/core/EventCenter.h"
#include "game/services/AdManager.h"
#include "game/services/EventJournal.h"
#include "game/services/HouseAds.h"
#include "game/services/LogServerManager.h"
#include "game/services/Network.h"
#include "support/GameTest.h"

namespace game {
namespace {

using Event = EventTypeEnum;
using testing::ElementsAre;
using testing::HasSubstr;

/// Notes one event, with its argument.
struct Ear {
  void Plain() { heard += engine::NameOf(event) + ' '; }
  void Number(int value) { heard += fmt::format("{}({}) ", engine::NameOf(event), value); }
  // Goes through Number, so false is noted as "(0)" and true as "(1)".
  void Flag(bool value) { Number(value); }

  Event event;
  // Shared by all ears of a test, so one string keeps the order of broadcasts across different
  // events.
  std::string& heard;
};

class AdsTest : public GameTest {
 protected:
  /// Stays on the title screen, where nothing else listens.
  void SetUp() override {
    Boot();
    driver->Find("UICanvas/UILoginPanel")->Get<UIBase>()->SetEnabled(false);
    ads = AdManager::Instance()->Owner().Get<HouseAds>();
    ads->notified.Add([this](AdNotice notice) { notices += engine::NameOf(notice) + ' '; });
  }

  // Reads the whole file anew on each call, so a caller that wants just the latest entries must
  // remember the earlier size.
  std::string Journal() const { return engine::ReadFile(EventJournal::File()); }

  engine::Ref<HouseAds> ads;
  std::string notices;
};

TEST_F(AdsTest, EachRewardCodeGrantsWhatItNames) {
  std::string heard;
  // A list keeps its elements in place as it grows. The listeners hold pointers to these ears,
  // which a growing vector would leave dangling.
  std::list<Ear> ears;
  Subscriptions events;
  for (const Event event :
       {Event::BalanceDoubleReward, Event::NullPosCallBack, Event::AdOpenBoxCallBack, Event::PrizeRotate,
        Event::MoneyPanelFreeBox, Event::DoubleSignInReward, Event::SuperGiftReward}) {
    events.Listen(event, {&ears.emplace_back(Ear{event, heard}), &Ear::Plain});
  }
  for (const Event event : {Event::DoubleRankGold, Event::DoubleFiveFreeGift, Event::ShowMoneyPurchasePar,
                            Event::TimeGainOutCall}) {
    events.Listen(event, {&ears.emplace_back(Ear{event, heard}), &Ear::Number});
  }
  events.Listen(Event::CallBackRevive, {&ears.emplace_back(Ear{Event::CallBackRevive, heard}), &Ear::Flag});
  // The four amounts share no digit position, so a total shows which rewards were paid: 21 is 1 +
  // 20, and 4300 is 300 + 4000.
  Hub().TimeMoney = 1, Hub().ChapterMoney = 20, Hub().TimeCoins = 300, Hub().ChapterGold = 4000;
  const DateTime noon = Hub().CNowTime = Save().FullTiLiTime = DateTime::Now().AddSeconds(9);

  // The position of a row is its reward code, starting at 1, so a row inserted in the middle
  // shifts the codes after it. The first text is the broadcasts expected in order, the second the
  // id expected in the journal.
  const std::pair<const char*, std::string> byCode[] = {{"CallBackRevive(0) ", "Revive"},
                                                        {"BalanceDoubleReward ", "BalanceDoubleReward"},
                                                        {"NullPosCallBack ", "NoPosBox"},
                                                        {"AdOpenBoxCallBack ", "AdOpenBox"},
                                                        {"PrizeRotate ", "PrizeRotate"},
                                                        {"DoubleRankGold(2) ", "DoubleRankGold"},
                                                        {"MoneyPanelFreeBox ", "MoneyPanelFreeBox"},
                                                        {"", "FreeGold"},
                                                        {"DoubleSignInReward ", "DoubleSignInReward"},
                                                        {"DoubleFiveFreeGift(3) ", "DoubleFiveFreeGift"},
                                                        {"SuperGiftReward ", "SuperGiftReward"},
                                                        {"ShowMoneyPurchasePar(1) TimeGainOutCall(1) ", ""},
                                                        {"ShowMoneyPurchasePar(2) TimeGainOutCall(2) ", ""},
                                                        {"ShowMoneyPurchasePar(3) ", ""},
                                                        {"ShowMoneyPurchasePar(1) ", ""},
                                                        {"ShowMoneyPurchasePar(2) ", ""},
                                                        {"", ""}};
  int code = 0;
  for (const auto& [broadcasts, reportId] : byCode) {
    // Remembered before the video so that substr below yields just what this one reward appended.
    const size_t journalSize = Journal().size();
    Hub().ShowVideo(static_cast<RewardCode>(++code));
    WatchVideo();
    // The exchange empties the string for the next code, so a stray broadcast is charged to the
    // code that caused it.
    EXPECT_EQ(std::exchange(heard, {}), broadcasts) << code;
    const std::string reported = Journal().substr(journalSize);
    // Checks both directions: a code with a report id must write to the journal, and a code
    // without one must leave it as it was.
    EXPECT_EQ(reported.empty(), reportId.empty()) << code;
    if (!reportId.empty())
      EXPECT_THAT(reported, HasSubstr(R"("varnok_ad","parameters":{"id":")" + reportId + R"(","type":"1"})"));
  }
  EXPECT_THAT((std::vector{Save().PlayerMoney, Save().ReviveGoldCoins, Save().Player_TiLi}),
              ElementsAre(21, 4300, 5));
  EXPECT_TRUE(Save().LastGetTimeMoney == noon && Save().LastGetTimeCoins == noon);
  // Both times began equal, so the difference means that the reward moved FullTiLiTime back by
  // 3000 seconds.
  EXPECT_EQ(noon.SecondsSince(Save().FullTiLiTime), 3000);
}

TEST_F(AdsTest, AVideoHoldsTheGameAndPaysOnlyWhenWatchedToTheEnd) {
  Hub().ChapterMoney = 100;
  Hub().ShowVideo(RewardCode::ChapterMoney);
  // Game time must stand still for the 4.5 seconds stepped here, while the countdown on the ad
  // screen still runs.
  const float before = engine::Time::Now();
  driver->Step(4.5f);
  EXPECT_EQ(engine::Time::Now(), before);
  EXPECT_EQ(driver->Read("HouseAdScreen.countdown"), "1");
  // Closing early gives neither VideoEnded nor VideoRewarded, and the 100 on offer stays unpaid.
  CloseVideo();
  EXPECT_EQ(std::exchange(notices, {}),
            "VideoAvailabilityChanged VideoOpened VideoStarted VideoAvailabilityChanged VideoClosed ");
  EXPECT_EQ(Save().PlayerMoney, 0);

  // A video has to play to its end even when the game's own time scale is zero.
  engine::Time::SetScale(0);
  // Neither call names a reward, yet ChapterMoney's 100 is paid, and once: a second request before
  // the video ends must not pay twice.
  Hub().ShowVideo();
  Hub().ShowVideo();
  WatchVideo();
  EXPECT_THAT(notices, HasSubstr("VideoStarted VideoEnded VideoRewarded"));
  EXPECT_EQ(Save().PlayerMoney, 100);

  for (const auto supply : {HouseAds::Supply::Nothing, HouseAds::Supply::Failing}) {
    ads->supply = supply;
    Hub().ShowVideo();
    EXPECT_FALSE(driver->IsVisible("HouseAds.video"));
  }
  // A single VideoShowFailed follows the last VideoClosed, so of the two refused requests just one
  // gives a notice.
  EXPECT_THAT(notices, testing::EndsWith("VideoClosed VideoShowFailed "));
}

TEST_F(AdsTest, EverySecondInterstitialShowsAndAFailedLoadIsRetried) {
  // The frame between request and look gives the card a chance to appear before its visibility is
  // read.
  const auto shows = [this] {
    Hub().ShowInterstitial();
    driver->Frame();
    return driver->IsVisible("HouseAds.card");
  };
  EXPECT_FALSE(shows());
  EXPECT_TRUE(shows());
  EXPECT_THAT(Journal(), HasSubstr(R"({"id":"Interstitial","type":"0"})"));
  ads->supply = HouseAds::Supply::Failing;
  driver->Step(3 + 5.5f);
  // The first call returns false, so the second runs too. Two requests are needed because one
  // alone might be the skipped one of the pair.
  EXPECT_FALSE(shows() || shows());
  ads->supply = HouseAds::Supply::Plenty;
  driver->Step(5);
  // Compared whole, so a second failed load or a missing close would show up here.
  EXPECT_EQ(notices,
            "InterstitialOpened InterstitialShowSucceeded InterstitialClosed InterstitialLoadFailed "
            "InterstitialReady ");
}

TEST_F(AdsTest, OfflineTheGameIsWholeAndItsJournalStaysSmall) {
  EXPECT_TRUE(Hub().ComputeNetwork());
  EXPECT_EQ(Network::RequestTime()->body.substr(2),
            fmt::format("{}", static_cast<int64_t>(DateTime::Now().UnixSeconds() * 1000)));
  // The newest entry must survive the size limit, and the file must still begin at the start of an
  // entry rather than in the middle of one.
  for (int level = 0; level < 3000; ++level) Hub().logLevel(level);
  EXPECT_LE(Journal().size(), EventJournal::kMaxBytes);
  EXPECT_THAT(Journal(), AllOf(testing::StartsWith("{\"time\""),
                               HasSubstr(R"("Level2999","parameters":{"LevelPass":"Level 2999"})")));
}

/// The game with a real server on loopback as its event server and deep-link collector.
class TelemetryTest : public GameTest {
 protected:
  TelemetryTest() {
    server.Post("/event/", [this](const httplib::Request& request, httplib::Response& response) {
      // Noted before the wait, so a test can see the post while its reply is still held back.
      Note(request.get_header_value("Content-Type") + ' ' + request.body);
      while (hang) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      response.status = 500;
    });
    server.Post(
        "/event/adtracker/social/deeplink/", [this](const auto&, auto&, const httplib::ContentReader& read) {
          // Rebuilds the multipart form as one line: each field header adds a space, the name and
          // "=", and the content follows. Returning true tells the reader to go on.
          std::string form;
          read([&](const httplib::MultipartFormData& field) { return form += ' ' + field.name + '=', true; },
               [&](const char* bytes, size_t size) { return form.append(bytes, size), true; });
          Note(form);
        });
    // Binding comes before the thread starts because the free port the system picks must be known
    // for the settings file.
    const int port = server.bind_to_any_port("127.0.0.1");
    listener = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    engine::WriteFile(options.settings = folder / "settings.yaml",
                      fmt::format("event_server: http://127.0.0.1:{0}\ndeep_link_host: 127.0.0.1:{0}", port));
  }

  // The order matters: the game ends first, then a handler waiting on hang is let go, since
  // stopping the server waits for running handlers. The thread must be joined before its member is
  // destroyed.
  ~TelemetryTest() override {
    Kill();
    hang = false;
    server.stop();
    listener.join();
  }

  // Called on server threads, hence the lock that NextPost takes as well.
  void Note(const std::string& post) {
    const std::scoped_lock lock(mutex);
    posts.push_back(post);
  }

  /// Runs frames that take no game time until the server has had a post; empty when none comes.
  std::string NextPost(int patience = 10000) {
    // Each try sleeps 2 ms, so the default waits at least 20 seconds and a patience of 100 at
    // least 0.2.
    for (int tries = 0; tries < patience; ++tries) {
      driver->Application().RunFrame(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      const std::scoped_lock lock(mutex);
      // Returns the oldest post and clears the list, so others that arrived with it are dropped.
      if (!posts.empty()) return std::exchange(posts, {}).front();
    }
    return {};
  }

  httplib::Server server;
  std::thread listener;
  std::mutex mutex;
  std::vector<std::string> posts;
  // Atomic because the test thread writes it while a handler on a server thread polls it.
  std::atomic<bool> hang = false;
};

TEST_F(TelemetryTest, EventsAndStagesArriveWithTheirKeysInOrder) {
  // Fixed before Boot so that "created" is predictable: this moment is 1893456000 in Unix seconds,
  // and the 0.1 second step does not reach the next one.
  options.clock = "2030-01-01T00:00:00Z";
  Boot();
  driver->Step(0.1f);
  const std::string uid = engine::Device::Identifier();
  // The reported time is cut to whole seconds: 61.9 gives 61, not 62.
  Hub().LastEnterTime = DateTime::Now().AddSeconds(-61.9);
  LogServerManager::Instance().LogMissionPassEvent("关卡7", 3);
  EXPECT_EQ(
      NextPost(),
      R"(application/json {"stage":{"sid":"关卡7","uid":")" + uid +
          R"(","app_name":"Varnok","uid_field":"adid","created":1893456000,"phone_platform":"android","stage_version":"1.0.0","time":61,"result":3,"custom":{}}})");

  LogServerManager::Instance().LogReviveVideo();
  EXPECT_EQ(
      NextPost(),
      R"(application/json {"event":{"name":"广告_视频复活","uid":")" + uid +
          R"(","uid_field":"adid","app_name":"Varnok","phone_platform":"android","value":0,"income":0,"version":"1.0.0","created":1893456000,"adid":")" +
          engine::Device::AdvertisingIdentifier() +
          R"(","idfa":null,"imei":null,"ad_platform":null,"android_id":null,"type":"video"}})");

  // The game goes on, and quits, while the server sits on this one.
  hang = true;
  // The quote inside the name must arrive escaped, or the body would not be valid JSON.
  LogServerManager::Instance().LogStringEvent("广告\"插屏");
  EXPECT_THAT(NextPost(), AllOf(HasSubstr(R"("广告\"插屏")"), testing::EndsWith(R"("type":"screen"}})")));
  // If a frame or the shutdown waited for the reply, this would block, because hang is cleared
  // only in the destructor.
  EnterLobby();
  Restart();
}

TEST_F(TelemetryTest, TheInstallLinkIsReportedOncePerInstall) {
  options.installLink = "varnok://ad?campaign=7";
  Boot();
  driver->Step(0.1f);
  EXPECT_EQ(NextPost(), " app_name=Varnok uid=" + engine::Device::Identifier() +
                            " uid_field=adid phone_platform=android ad=" + options.installLink);
  EXPECT_THAT(engine::ReadFile(EventJournal::File()), HasSubstr(R"({"link":"varnok://ad?campaign=7"})"));
  Restart();
  driver->Step(0.1f);
  // A short patience, since success here means that nothing comes.
  EXPECT_EQ(NextPost(100), "");
}

}  // namespace
}  // namespace game
