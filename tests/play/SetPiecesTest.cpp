/*
 * Places single props from their prefabs into the scene and lets time run, to check what their
 * controllers do unaided. Place clones the template, runs one frame so that the controller has
 * started, and returns the object that carries the controller, which may lie below the root of the
 * clone. The tests then compare positions, directions and sounds at chosen moments.
 */
#include "engine/audio/SoundSource.h"
#include "engine/scene/Scenes.h"
#include "game/combat/BigGunController.h"
#include "game/combat/HelicopterController.h"
#include "game/combat/TrainController.h"
#include "game/core/ResourceMananger.h"
#include "support/GameTest.h"

namespace {

using engine::Object;
using engine::Ref;
using engine::SoundSource;

class SetPiecesTest : public GameTest {
 protected:
  SetPiecesTest() { EnterLobby(); }

  /// The object that the prop's controller is on, after its first frame.
  template <class Controller>
  Ref<Object> Place(const std::string& prop) {
    const auto copy = engine::Resources::Require<engine::Template>("Prefabs/Props/" + prop)->Root()->Clone();
    driver->Frame();
    return copy->GetBelow<Controller>()->Owner();
  }
};

TEST_F(SetPiecesTest, TheCannonIsHeardAtEachShotUnlessSoundsAreMuted) {
  const Ref<Object> cannon = Place<game::BigGunController>("Cannon");
  const auto report = cannon->Get<SoundSource>();
  EXPECT_TRUE(report->IsPlaying());

  game::Save().AudioMute = true;
  report->Stop();
  // The sound was stopped by hand, so if it plays at the end, a later shot has started it. The aim
  // holds for 3.9 s and has to change within the next 3.2 s.
  const engine::Vec3 aim = cannon->Forward();
  driver->Step(3.9f);
  EXPECT_EQ(cannon->Forward(), aim);
  EXPECT_TRUE(driver->Until([&] { return cannon->Forward() != aim; }, 3.2f));
  EXPECT_FALSE(report->IsPlaying());
}

TEST_F(SetPiecesTest, TheHelicopterLeavesForGoodAndTheTrainComesBack) {
  const Ref<Object> train = Place<game::TrainController>("Train");
  // LastPos hangs under the same parent as the train, so the two local positions can be compared
  // directly.
  const engine::Vec3 start = train->LocalPosition(), end = train->Parent()->Find("LastPos")->LocalPosition();
  const Ref<Object> helicopter = Place<game::HelicopterController>("Helicopter");
  driver->Step(4.8f);
  EXPECT_TRUE(helicopter->IsActive());
  driver->Step(7.3f);
  EXPECT_FALSE(helicopter->IsActive());
  EXPECT_LT(glm::distance(train->LocalPosition(), end), 1);
  driver->Step(38);
  EXPECT_LT(glm::distance(train->LocalPosition(), start), 100);
}

}  // namespace
