#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// The machine that the game runs on.
class Device {
 public:
  /// Where the player's files live.
  static const std::filesystem::path& DataDirectory();
  /// `$XDG_DATA_HOME/<program>`, or its usual stand-in below the home directory.
  static std::filesystem::path DefaultDataDirectory(const std::string& program);

  /// Random, made at first use and kept in the data directory.
  static std::string Identifier();
  static std::string AdvertisingIdentifier();

  /// Whether a network interface other than loopback is up.
  static bool HasNetwork();
  /// Hands an http or https address to the browser, without a shell. False for any other, or on failure.
  static bool OpenAddress(const std::string& address);
  /// Does nothing without a device that can.
  static void Vibrate(int milliseconds);

 private:
  friend class Application;

  static void Open(const std::filesystem::path& dataDirectory);
};

}  // namespace engine
