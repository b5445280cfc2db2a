#pragma once
// The program's command line.
#include "engine/runtime/application.h"
#include "engine/runtime/engine_config.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

// An option the game adds to the engine's own (e.g. "--services URL").
struct ExtraOption {
  std::string name;  // with the leading dashes
  bool takesValue = true;
  std::string help;  // one line
};

struct CommandLine {
  EngineConfig engine;
  RunOptions run;
  bool headless = false;  // --headless given
  bool help = false;
  // Extra options in the order given (repeatable ones appear once per use).
  std::vector<std::pair<std::string, std::string>> extras;

  bool has(std::string_view name) const;
  std::string value(std::string_view name, std::string_view fallback = {}) const;  // the last one given
  std::vector<std::string> values(std::string_view name) const;
};

// False with the reason in `error` for an unknown option or a bad value.
bool parseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error,
                      const std::vector<ExtraOption>& extras = {});
std::string commandLineHelp(const std::vector<ExtraOption>& extras = {});

}  // namespace eng
