#include "engine/core/log.h"

#include <spdlog/spdlog.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <atomic>
#include <memory>

namespace eng::log {
namespace {

constexpr std::size_t kCaptureLimit = 20000;

Level fromSpd(spdlog::level::level_enum l) {
  switch (l) {
    case spdlog::level::trace: return Level::Trace;
    case spdlog::level::debug: return Level::Debug;
    case spdlog::level::info: return Level::Info;
    case spdlog::level::warn: return Level::Warning;
    case spdlog::level::err: return Level::Error;
    default: return Level::Critical;
  }
}

spdlog::level::level_enum toSpd(Level l) {
  switch (l) {
    case Level::Trace: return spdlog::level::trace;
    case Level::Debug: return spdlog::level::debug;
    case Level::Info: return spdlog::level::info;
    case Level::Warning: return spdlog::level::warn;
    case Level::Error: return spdlog::level::err;
    default: return spdlog::level::critical;
  }
}

class CaptureSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  explicit CaptureSink(Capture& c) : capture_(c) {}

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    capture_.add(fromSpd(msg.level), std::string(msg.payload.data(), msg.payload.size()));
  }
  void flush_() override {}

 private:
  Capture& capture_;
};

Capture& captureInstance() {
  static Capture c;
  return c;
}

std::shared_ptr<spdlog::logger>& loggerSlot() {
  static std::shared_ptr<spdlog::logger> l;
  return l;
}

std::shared_ptr<spdlog::sinks::sink>& consoleSlot() {
  static std::shared_ptr<spdlog::sinks::sink> s;
  return s;
}

std::once_flag initOnce;

}  // namespace

void Capture::add(Level level, std::string text) {
  std::lock_guard lock(mutex_);
  if (lines_.size() >= kCaptureLimit) lines_.erase(lines_.begin(), lines_.begin() + kCaptureLimit / 4);
  lines_.push_back({level, std::move(text)});
}

bool Capture::contains(std::string_view needle) const {
  std::lock_guard lock(mutex_);
  for (const auto& l : lines_)
    if (l.text.find(needle) != std::string::npos) return true;
  return false;
}

std::vector<Line> Capture::lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

std::vector<Line> Capture::linesAtLeast(Level level) const {
  std::lock_guard lock(mutex_);
  std::vector<Line> out;
  for (const auto& l : lines_)
    if (l.level >= level) out.push_back(l);
  return out;
}

std::size_t Capture::size() const {
  std::lock_guard lock(mutex_);
  return lines_.size();
}

void Capture::clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

void init(Level consoleLevel) {
  std::call_once(initOnce, [] {
    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    auto cap = std::make_shared<CaptureSink>(captureInstance());
    consoleSlot() = console;
    auto l = std::make_shared<spdlog::logger>("engine", spdlog::sinks_init_list{console, cap});
    l->set_level(spdlog::level::trace);
    l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    loggerSlot() = l;
  });
  setConsoleLevel(consoleLevel);
}

void setConsoleLevel(Level level) {
  if (!consoleSlot()) init(level);
  consoleSlot()->set_level(toSpd(level));
}

Capture& capture() { return captureInstance(); }

void write(Level level, std::string_view text) { logger().log(toSpd(level), spdlog::string_view_t(text.data(), text.size())); }

spdlog::logger& logger() {
  if (!loggerSlot()) init();
  return *loggerSlot();
}

}  // namespace eng::log
