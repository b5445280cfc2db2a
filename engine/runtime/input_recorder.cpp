/*
 * Forwards each poll to the wrapped backend and turns the events it appended into script lines
 * kept in one growing string. frame_ counts polls and cursor_ marks how many of them the text
 * already covers; the gap becomes a `frames` line just before the next recorded input. Touch
 * positions are divided by the screen size, so setScreenSize must run before touches arrive for
 * them to come out in the script's 0..1 units.
 */
#include "engine/runtime/input_recorder.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"

#include <cmath>

namespace eng {

InputRecorder::InputRecorder(std::unique_ptr<IInputBackend> inner) : inner_(std::move(inner)) {
  text_ = "# Recorded input. Replay: calmora --headless --script THIS_FILE\n";
}

void InputRecorder::setScreenSize(int width, int height) {
  // A non-positive side becomes 1 so that poll can divide by it; the inner backend still gets the
  // values as passed.
  width_ = width > 0 ? width : 1;
  height_ = height > 0 ? height : 1;
  inner_->setScreenSize(width, height);
}

void InputRecorder::line(const std::string& s) {
  stamp();
  text_ += s;
  text_ += '\n';
}

void InputRecorder::stamp() {
  // Only the first line of a poll writes the gap. With input at polls 0 and 5, the first writes no
  // `frames` line and the second writes `frames 5`.
  if (stamped_) return;
  stamped_ = true;
  if (frame_ > cursor_) text_ += fmt::format("frames {}\n", frame_ - cursor_);
  cursor_ = frame_;
}

void InputRecorder::poll(double dt, std::vector<InputEvent>& events, SensorState& sensors) {
  // The caller's vector may already hold events; recording starts at the ones the inner backend
  // adds.
  const std::size_t first = events.size();
  inner_->poll(dt, events, sensors);
  stamped_ = false;
  auto vx = [&](float px) { return static_cast<double>(px) / width_; };
  auto vy = [&](float py) { return static_cast<double>(py) / height_; };
  for (std::size_t i = first; i < events.size(); ++i) {
    const InputEvent& e = events[i];
    switch (e.type) {
      case InputEventType::TouchDown:
        if (fingers_.count(e.id)) break;  // already down: a duplicate
        line(fmt::format("press {} {:.6f} {:.6f}", e.id, vx(e.position.x), vy(e.position.y)));
        fingers_[e.id] = {e.position.x, e.position.y};
        break;
      case InputEventType::TouchMove: {
        auto it = fingers_.find(e.id);
        if (it == fingers_.end() || (it->second.first == e.position.x && it->second.second == e.position.y)) break;
        line(fmt::format("move {} {:.6f} {:.6f}", e.id, vx(e.position.x), vy(e.position.y)));
        it->second = {e.position.x, e.position.y};
        break;
      }
      case InputEventType::TouchUp:
      case InputEventType::TouchCancel:
        // A finger with no recorded press writes nothing, because the script runner fails on
        // releasing a finger that is not down.
        if (fingers_.erase(e.id)) line(fmt::format("release {}", e.id));
        break;
      case InputEventType::KeyDown: line(fmt::format("key {} down", keyName(e.key))); break;
      case InputEventType::KeyUp: line(fmt::format("key {} up", keyName(e.key))); break;
      default: break;  // hover, wheel and the other mouse buttons have no script form yet
    }
  }
  const Vec3 a = sensors.acceleration;
  if (a.x != last_.acceleration.x || a.y != last_.acceleration.y || a.z != last_.acceleration.z)
    line(fmt::format("tilt {:.6f} {:.6f} {:.6f}", a.x, a.y, a.z));
  if (sensors.heading != last_.heading) line(fmt::format("heading {:.4f}", sensors.heading));
  last_ = sensors;
  ++frame_;
}

std::string InputRecorder::text() const {
  // The closing `frames` line goes on a copy, so recording can continue after a save.
  std::string out = text_;
  if (frame_ > cursor_) out += fmt::format("frames {}\n", frame_ - cursor_);
  return out;
}

bool InputRecorder::save(const std::filesystem::path& file, std::string& error) const {
  if (files::writeAtomic(file, text())) return true;
  error = "cannot write the recording to " + file.string();
  return false;
}

}  // namespace eng
