#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game {

using EventPairs = std::vector<std::pair<std::string, std::string>>;

/// Learns which campaign brought the player, from events named by token.
class AttributionService {
 public:
  virtual ~AttributionService() = default;

  virtual void Start(const std::string& appToken) = 0;
  virtual void Track(const std::string& eventToken, const EventPairs& parameters) = 0;
};

/// Counts activations and app events.
class SocialService {
 public:
  virtual ~SocialService() = default;

  virtual bool IsInitialized() const = 0;
  virtual void Initialize(std::function<void()> done) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const std::string& name, const EventPairs& parameters) = 0;
};

/// Mixed into a component that is told the link through which the game was installed.
class LinkReceiver {
 public:
  virtual void ReceiveURI(const std::string& link) = 0;

 protected:
  ~LinkReceiver() = default;
};

/// Finds the install link.
class DeepLinkBridge {
 public:
  virtual ~DeepLinkBridge() = default;

  /// On a later frame, hands the link to the LinkReceiver on the object of this name.
  virtual void start(const std::string& objectName) = 0;
};

/// The outside services in use. They begin as the local ones, which send nothing anywhere; a port to another
/// platform puts its own here before the first scene loads. The ad network is a component; see AdManager.
struct Services {
  static Services& Get();
  Services();

  std::unique_ptr<AttributionService> attribution;
  std::unique_ptr<SocialService> social;
  std::unique_ptr<DeepLinkBridge> deepLink;
};

/// The key under which the program passes on the option `--install-link`.
inline constexpr char kInstallLinkSetting[] = "install_link";

}  // namespace game
