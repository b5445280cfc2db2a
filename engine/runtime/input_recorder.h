#pragma once
// Wraps a device backend and writes what it delivers as a script: `frames N` between frames
// that had input, then press/move/release/key/tilt/heading lines, so a windowed session
// replays headless through the script runner.
#include "engine/input/input_backend.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace eng {

class InputRecorder final : public IInputBackend {
 public:
  explicit InputRecorder(std::unique_ptr<IInputBackend> inner);

  void poll(double dt, std::vector<InputEvent>& events, SensorState& sensors) override;
  void pumpPlatformEvents(PlatformEvents& out) override { inner_->pumpPlatformEvents(out); }
  bool touchSupported() const override { return inner_->touchSupported(); }
  bool mousePresent() const override { return inner_->mousePresent(); }
  void setScreenSize(int width, int height) override;

  // The script so far, closed with the frames since the last input.
  std::string text() const;
  bool save(const std::filesystem::path& file, std::string& error) const;

 private:
  void stamp();
  void line(const std::string& s);

  std::unique_ptr<IInputBackend> inner_;
  std::string text_;
  uint64_t frame_ = 0;   // polls so far
  uint64_t cursor_ = 0;  // frames already written
  int width_ = 1, height_ = 1;
  std::map<int, std::pair<float, float>> fingers_;  // last written position per finger
  SensorState last_;
  bool stamped_ = false;
};

}  // namespace eng
