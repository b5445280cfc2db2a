#pragma once
// Builds the game inside a fresh engine: registers its templates and pictures, creates the hub,
// and adds its script commands and report state.
namespace eng {
class Engine;
}

namespace calmora {

struct BootOptions {
  bool fastStart = false;  // --fast-start: the hub's loading waits take no time (benchmarks)
  bool showFps = false;    // --show-fps: the frame-rate label in the top-right corner
};

void bootGame(eng::Engine& engine, const BootOptions& options = {});

// The hub has finished loading and shows its menu.
bool menuShown();

}  // namespace calmora
