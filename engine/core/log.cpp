/*
 * Sends each log line to two sinks: the console, filtered by its own level, and an in-memory
 * Capture that takes every level. The logger is built on first use, whether through init(),
 * setConsoleLevel() or a first write. The formatting helpers end in vwrite(), which passes
 * finished text to write() and so to both sinks. Capture packs the text into one fixed block and
 * drops its oldest lines when either the line count or the block is full.
 */
#include "engine/core/log.h"

#include <spdlog/spdlog.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <iterator>
#include <memory>

namespace eng::log {
namespace {

// Whichever limit is hit first applies: 4 MiB over 20000 lines is about 209 bytes each, so longer
// average lines fill the block first.
constexpr std::size_t kCaptureLimit = 20000;
constexpr std::size_t kCaptureBytes = std::size_t{4} << 20;
constexpr std::size_t kLongestLine = std::size_t{64} << 10;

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

// base_sink holds its own mutex around sink_it_; Capture locks again because readers reach it
// without going through the sink.
class CaptureSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  explicit CaptureSink(Capture& c) : capture_(c) {}

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    // Takes the raw payload, so captured lines carry no timestamp or level prefix.
    capture_.add(fromSpd(msg.level), std::string_view(msg.payload.data(), msg.payload.size()));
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

Capture::Capture() = default;
Capture::~Capture() { delete[] text_; }

// The caller must hold mutex_. Remaining text slides to the front and offsets shift with it: with
// lines at 0, 10 and 25 and 40 bytes used, dropping one leaves lines at 0 and 15 and 30 bytes
// used.
void Capture::dropOldest(std::size_t count) {
  count = std::min(count, entries_.size());
  if (count == entries_.size()) {
    entries_.clear();
    used_ = 0;
    return;
  }
  std::size_t from = entries_[count].offset;
  std::memmove(text_, text_ + from, used_ - from);
  used_ -= from;
  entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(count));
  for (Entry& e : entries_) e.offset -= from;
}

void Capture::add(Level level, std::string_view text) {
  std::lock_guard lock(mutex_);
  if (!text_) {
    // Pages of the block are only used as lines fill it.
    text_ = new char[kCaptureBytes];
    entries_.reserve(kCaptureLimit);
  }
  // Longer lines are cut at 64 KiB, which guarantees that any line fits once enough old ones are
  // dropped.
  text = text.substr(0, kLongestLine);
  // Dropping a quarter, 5000 lines, at a time keeps the memmove from running on every add. It also
  // keeps entries_ within its reserved capacity.
  if (entries_.size() >= kCaptureLimit) dropOldest(kCaptureLimit / 4);
  while (used_ + text.size() > kCaptureBytes) dropOldest(std::max<std::size_t>(1, entries_.size() / 4));
  std::memcpy(text_ + used_, text.data(), text.size());
  entries_.push_back({level, used_, text.size()});
  used_ += text.size();
}

bool Capture::contains(std::string_view needle) const {
  std::lock_guard lock(mutex_);
  for (const Entry& e : entries_)
    if (textOf(e).find(needle) != std::string_view::npos) return true;
  return false;
}

std::vector<Line> Capture::lines() const { return linesAtLeast(Level::Trace); }

// Returns copies, because a later add() may move the text inside the block.
std::vector<Line> Capture::linesAtLeast(Level level) const {
  std::lock_guard lock(mutex_);
  std::vector<Line> out;
  for (const Entry& e : entries_)
    if (e.level >= level) out.push_back({e.level, std::string(textOf(e))});
  return out;
}

std::size_t Capture::size() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

// Keeps the block and the reserved entries for reuse.
void Capture::clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
  used_ = 0;
}

void init(Level consoleLevel) {
  std::call_once(initOnce, [] {
    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    auto cap = std::make_shared<CaptureSink>(captureInstance());
    consoleSlot() = console;
    auto l = std::make_shared<spdlog::logger>("engine", spdlog::sinks_init_list{console, cap});
    // The logger itself lets everything through; otherwise quiet levels would never reach the
    // capture.
    l->set_level(spdlog::level::trace);
    l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    loggerSlot() = l;
  });
  setConsoleLevel(consoleLevel);
}

void setConsoleLevel(Level level) {
  // init() calls back into this function, but by then the console slot is filled, so the recursion
  // stops there.
  if (!consoleSlot()) init(level);
  consoleSlot()->set_level(toSpd(level));
}

Capture& capture() { return captureInstance(); }

// The text goes in as a finished message, not a format string, so braces in it are harmless.
void write(Level level, std::string_view text) { logger().log(toSpd(level), spdlog::string_view_t(text.data(), text.size())); }

void vwrite(Level level, fmt::string_view format, fmt::format_args args) {
  fmt::memory_buffer buf;
  try {
    fmt::vformat_to(std::back_inserter(buf), format, args);
  } catch (const fmt::format_error&) {
    write(Level::Error, "Log line could not be formatted");
    return;
  }
  write(level, std::string_view(buf.data(), buf.size()));
}

spdlog::logger& logger() {
  if (!loggerSlot()) init();
  return *loggerSlot();
}

}  // namespace eng::log
