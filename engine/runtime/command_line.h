#pragma once
// The program's command line.
#include "engine/runtime/application.h"
#include "engine/runtime/engine_config.h"

#include <string>

namespace eng {

struct CommandLine {
  EngineConfig engine;
  RunOptions run;
  bool headless = false;  // --headless given
  bool help = false;
};

// False with the reason in `error` for an unknown option or a bad value.
bool parseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error);
std::string commandLineHelp();

}  // namespace eng
