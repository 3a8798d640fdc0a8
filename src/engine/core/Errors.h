#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

/// A resource or settings file that cannot be used. The message names the file and, where known, the line.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Ends the program: unlike other exceptions it passes through the frame loop, and no quit hook runs.
struct FatalError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The errors that escaped from callbacks in this run.
class Errors {
 public:
  /// Prints and counts one.
  static void Report(std::string_view message);
  /// A resource that cannot be used: reported like any other error, or, once content has been made
  /// essential, the end of the run.
  static void ReportContent(std::string_view message);
  /// For the game itself, which could only go on without a scene or a piece of one: a battle that waits
  /// on its loading screen for ever, or an arena without its player.
  static void MakeContentEssential();
  static int Count();
  static const std::string& Last();
};

/// Runs a callback. An exception abandons it and is reported, and the caller goes on.
template <class Callback>
void Guarded(Callback&& callback) {
  try {
    callback();
  } catch (const FatalError&) {
    throw;
  } catch (const ContentError& error) {
    Errors::ReportContent(error.what());
  } catch (const std::exception& error) {
    Errors::Report(error.what());
  }
}

/// A class's name without its namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace engine
