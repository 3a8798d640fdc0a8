/*
 * Supplies the default outside services, which work on the device alone. Attribution and social
 * events both go to the event journal, under different service names, while the deep-link bridge
 * reads the install link from the settings and passes it to receivers in the scene.
 */
#include "game/services/Services.h"

#include "engine/core/PerRun.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "game/services/EventJournal.h"

namespace game {
namespace {

class LocalAttribution final : public AttributionService {
  void Start(const std::string& /*appToken*/) override {}
  void Track(const std::string& eventToken, const EventPairs& parameters) override {
    EventJournal::Add("attribution", eventToken, parameters);
  }
};

class LocalSocial final : public SocialService {
  bool IsInitialized() const override { return initialized; }
  void Initialize(std::function<void()> done) override {
    initialized = true;
    // Runs before Initialize returns, with the flag already set, so the callback sees
    // IsInitialized as true.
    done();
  }
  void ActivateApp() override { LogAppEvent("ActivateApp", {}); }
  void LogAppEvent(const std::string& name, const EventPairs& parameters) override {
    EventJournal::Add("social", name, parameters);
  }

  bool initialized = false;
};

class LinkFromOption final : public DeepLinkBridge {
  void start(const std::string& objectName) override {
    const engine::Ref<engine::Object> object = engine::Scenes::FindNamed(objectName);
    // Unscaled, so the link arrives even while game time stands still.
    tween::After(object, 0, [object] {
      for (const auto& component : object->Components()) {
        // LinkReceiver is a mixin outside the component hierarchy, hence the dynamic cast; every
        // component on the object that has it gets the link.
        if (auto* receiver = dynamic_cast<LinkReceiver*>(component.get()))
          receiver->ReceiveURI(engine::Settings::Get(kInstallLinkSetting));
      }
    }).Unscaled();
  }
};

}  // namespace

Services& Services::Get() { return engine::PerRun<Services>(); }

Services::Services()
    : attribution(std::make_unique<LocalAttribution>()),
      social(std::make_unique<LocalSocial>()),
      deepLink(std::make_unique<LinkFromOption>()) {}

}  // namespace game
