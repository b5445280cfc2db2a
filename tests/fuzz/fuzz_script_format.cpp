// The script format: any text loads, and running it either finishes or stops at a line with a
// message naming that line. Frames are not stepped (the step callback only counts them, up to a
// budget), so a script costs what its parsing and its commands' argument checks cost. Commands
// that write files or end the engine are replaced.
#include "engine/core/log.h"
#include "engine/input/scripted_input.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/script_runner.h"

#include <spdlog/spdlog.h>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    eng::log::init();
    // Nothing logged: the capture's growth would look like a leak to the fuzzer each run.
    eng::log::logger().set_level(spdlog::level::off);
    return true;
  }();
  (void)quiet;
  static std::unique_ptr<eng::Engine> engine;
  if (!engine) engine = std::make_unique<eng::Engine>(eng::EngineConfig{});
  int frames = 0;
  eng::ScriptRunner runner(*engine, [&frames] { return ++frames < 600; });
  runner.registerCommand("screenshot", [](eng::ScriptCall&) {});
  runner.registerCommand("quit", [](eng::ScriptCall& c) { c.expectArgs(0, 0); });
  runner.loadText(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
  eng::ScriptResult r = runner.run();
  if (r.exitCode != 0 && (r.line <= 0 || r.message.rfind("fuzz:" + std::to_string(r.line) + ":", 0) != 0))
    std::abort();
  // Input the script queued for later frames must not reach the next input: a few frames
  // deliver a short gesture; a longer one costs a fresh engine.
  for (int i = 0; i < 8 && engine->scriptedInput().pending(); ++i) engine->step();
  if (engine->scriptedInput().pending() || engine->quitting()) engine.reset();
  return 0;
}
