#pragma once
// How an engine is built: headless (fake clocks, scripted input, null renderer) or windowed
// (system clocks, device backends handed in by the program).
#include <cstdint>
#include <filesystem>
#include <string>

namespace eng {

struct EngineConfig {
  bool headless = true;
  int width = 540;               // screen pixels; portrait by default
  int height = 960;
  double frameDt = 1.0 / 60;     // headless: game and real time per frame
  uint64_t seed = 0;             // 0: a fixed seed headless, an entropy seed windowed
  std::filesystem::path dataDir; // settings and game files; empty keeps settings in memory
  std::string now;               // headless starting wall clock, ISO-8601; empty: a fixed date
  int utcOffsetMinutes = 0;      // local offset for `now` when it names no zone
  int targetFps = 0;             // windowed: 0 follows vsync; otherwise vsync off and paced
  float fixedDt = 0.02f;
  float maximumDt = 1.0f / 3.0f;
};

// Fills `size` from "WxH". False for anything else or a non-positive side.
bool parseWindowSize(const std::string& text, int& width, int& height);

}  // namespace eng
