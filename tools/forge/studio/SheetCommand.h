#pragma once

namespace CLI {
class App;
}

namespace forge {

/// Adds `sheet` and its kinds to the command line.
void AddSheetCommand(CLI::App& app);

}  // namespace forge
