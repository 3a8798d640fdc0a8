/*
 * Exercises the event list and two kinds of singleton. Ears append what they hear to one string
 * shared with the fixture, so the order of the calls can be read from it; Broadcast sends a
 * number, then takes and clears that string. Listeners are matched by object and method, and their
 * arguments must agree with those of the listeners already there.
 */
#include "game/core/EventCenter.h"

#include <gmock/gmock.h>

#include "game/core/MonoSingleton.h"
#include "game/core/Singleton.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using Event = EventTypeEnum;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Ear {
  void Hear(int amount) { heard += name + std::to_string(amount); }
  void HearFloat(float) {}
  void HearText(const std::string& text) { heard += text; }
  void Fail(int amount) {
    Hear(amount);
    throw std::out_of_range("no slot " + std::to_string(amount));
  }
  void End(int) { throw engine::FatalError("the end"); }
  void HearAndLeave(int amount) {
    EventCenter::RemoveListener(Event::ShowNowBullet, {this, &Ear::HearAndLeave});
    Hear(amount);
  }

  std::string name;
  std::string& heard;
};

class EventCenterTest : public EngineTest {
 protected:
  std::string Broadcast(int amount) {
    EventCenter::Broadcast(Event::ShowNowBullet, amount);
    return std::exchange(heard, {});
  }

  std::string heard;
  Ear a{"a", heard}, b{"b", heard};
};

TEST_F(EventCenterTest, ListenersRunInOrderAndLeaveByTheirLastEntry) {
  EXPECT_EQ(Broadcast(0), "");
  for (Ear* ear : {&a, &b, &a}) EventCenter::AddListener(Event::ShowNowBullet, {ear, &Ear::Hear});
  EXPECT_EQ(Broadcast(1), "a1b1a1");
  // Of the two entries for a the later one goes; taking the first would have left b2a2.
  EventCenter::RemoveListener(Event::ShowNowBullet, {&a, &Ear::Hear});
  // b listens with another method. Removing one that was never added changes nothing as long as
  // the event has listeners.
  EventCenter::RemoveListener(Event::ShowNowBullet, {&b, &Ear::HearAndLeave});
  EXPECT_EQ(Broadcast(2), "a2b2");
}

TEST_F(EventCenterTest, ABroadcastKeepsTheListItBeganWith) {
  EventCenter::AddListener(Event::ShowNowBullet, {&a, &Ear::HearAndLeave});
  {
    Subscriptions events;
    events.Listen(Event::ShowNowBullet, {&b, &Ear::Hear});
    events.Listen(Event::ShowNowBulletString, {&b, &Ear::HearText});
    // Sent without the helper, so the text stays in heard until the next Broadcast takes it.
    EventCenter::Broadcast(Event::ShowNowBulletString, "∞");
    // a leaves during this call and b is still reached; the next call goes without a.
    EXPECT_EQ(Broadcast(1), "∞a1b1");
    EXPECT_EQ(Broadcast(2), "b2");
  }
  // The end of the block took the subscriptions of b away, so the event has no listeners left and
  // removing one is an error.
  EXPECT_THAT(([&] {
                EventCenter::RemoveListener(Event::ShowNowBullet, {&b, &Ear::Hear});
              }),
              ThrowsMessage<std::logic_error>(HasSubstr("没有事件码ShowNowBullet")));
}

TEST_F(EventCenterTest, MismatchedArgumentsAreRefused) {
  EventCenter::AddListener(Event::ShowNowBullet, {&a, &Ear::Hear});
  EXPECT_THROW(EventCenter::AddListener(Event::ShowNowBullet, {&b, &Ear::HearFloat}), std::logic_error);
  EXPECT_THROW(EventCenter::RemoveListener(Event::ShowNowBullet, {&a, &Ear::HearFloat}), std::logic_error);
  EXPECT_THROW(EventCenter::Broadcast(Event::ShowNowBullet, 1.f), std::logic_error);
  EXPECT_EQ(Broadcast(3), "a3");
}

TEST_F(EventCenterTest, AListenerThatFailsIsReportedAndTheOthersAndTheSenderGoOn) {
  for (auto method : {&Ear::Fail, &Ear::Hear}) EventCenter::AddListener(Event::ShowNowBullet, {&a, method});
  EventCenter::AddListener(Event::ShowNowBullet, {&b, &Ear::Hear});
  EXPECT_EQ(Broadcast(3), "a3a3b3");
  EXPECT_EQ(engine::Errors::Count(), 1);
  EXPECT_EQ(engine::Errors::Last(), "no slot 3");
  expectedErrors = 1;

  // In the next broadcast Fail is reported again, as the second error, while FatalError is passed
  // on to the sender.
  EventCenter::AddListener(Event::ShowNowBullet, {&b, &Ear::End});
  EXPECT_THROW(Broadcast(4), engine::FatalError);
  expectedErrors = 2;
}

class Counter : public Singleton<Counter> {
 public:
  int count = 0;

 private:
  friend class Singleton<Counter>;
  Counter() {}
};

/// Asks for itself while it is being made, as the table registry does.
class SelfSeeker final : public MonoSingleton<SelfSeeker> {
 public:
  SelfSeeker* seen = nullptr;

 private:
  // Instance has to find the object that is still being made; otherwise this call would make
  // another one, and so on.
  void Created() override { seen = &Instance(); }
};

TEST_F(EventCenterTest, AComponentSingletonAskedForDuringItsCreationIsMadeOnce) {
  SelfSeeker& made = SelfSeeker::Instance();
  EXPECT_EQ(made.seen, &made);
  EXPECT_EQ(engine::Scenes::FindAll<SelfSeeker>().size(), 1u);
}

TEST_F(EventCenterTest, APlainSingletonIsMadeOnce) {
  ++Counter::Instance().count;
  EXPECT_EQ(Counter::Instance().count, 1);
}

}  // namespace
}  // namespace game
