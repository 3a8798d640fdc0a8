/*
 * Prints and tallies errors in per-run state, so a new run counts from zero. Content errors take
 * the same path until content is made essential; then they are thrown as FatalError, which Guarded
 * lets through, and are not tallied.
 */
#include "engine/core/Errors.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <memory>

#include "engine/core/PerRun.h"

namespace engine {
namespace {

struct Tally {
  int count = 0;
  std::string last;
  bool contentIsEssential = false;
};

}  // namespace

void Errors::Report(std::string_view message) {
  Tally& tally = PerRun<Tally>();
  ++tally.count;
  tally.last = message;
  fmt::print(stderr, "error: {}\n", message);
}

void Errors::ReportContent(std::string_view message) {
  if (PerRun<Tally>().contentIsEssential) throw FatalError(std::string(message));
  Report(message);
}

void Errors::MakeContentEssential() { PerRun<Tally>().contentIsEssential = true; }

int Errors::Count() { return PerRun<Tally>().count; }

const std::string& Errors::Last() { return PerRun<Tally>().last; }

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> plain(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = plain ? plain.get() : type.name();
  // Searching back from the first '<' ignores scopes inside template arguments: `a::B<c::D>` gives
  // `B<c::D>`.
  const size_t scopeEnd = name.rfind("::", name.find('<'));
  return scopeEnd == std::string::npos ? name : name.substr(scopeEnd + 2);
}

}  // namespace engine
