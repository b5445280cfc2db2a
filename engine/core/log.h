#pragma once
// The engine log: spdlog underneath, plus a capture sink so tests and scripts can read lines back.
// Only fmt's core is included here: messages are formatted by the fmt library, not by templates
// instantiated in every file that logs.
#include <fmt/core.h>

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace spdlog {
class logger;
}

namespace eng::log {

enum class Level { Trace, Debug, Info, Warning, Error, Critical };

struct Line {
  Level level;
  std::string text;
};

// Thread-safe ring of the lines written since the last clear(). The text sits back to back in one
// block reserved on the first line, so logging in steady play takes no heap memory.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  void add(Level level, std::string_view text);
  bool contains(std::string_view needle) const;
  std::vector<Line> lines() const;
  std::vector<Line> linesAtLeast(Level level) const;
  std::size_t size() const;
  void clear();

 private:
  struct Entry {
    Level level;
    std::size_t offset;
    std::size_t length;
  };
  std::string_view textOf(const Entry& e) const { return {text_ + e.offset, e.length}; }
  void dropOldest(std::size_t count);

  mutable std::mutex mutex_;
  std::vector<Entry> entries_;  // oldest first
  char* text_ = nullptr;
  std::size_t used_ = 0;
};

// Installs the default console logger with the capture sink. Safe to call more than once.
void init(Level consoleLevel = Level::Info);
void setConsoleLevel(Level level);
Capture& capture();
spdlog::logger& logger();

// Writes one formatted line to the console and the capture.
void write(Level level, std::string_view text);
// Formats into a buffer on the stack, so a line of ordinary length costs no heap memory.
void vwrite(Level level, fmt::string_view format, fmt::format_args args);

template <typename... Args>
void trace(fmt::format_string<Args...> f, Args&&... a) { vwrite(Level::Trace, f, fmt::make_format_args(a...)); }
template <typename... Args>
void debug(fmt::format_string<Args...> f, Args&&... a) { vwrite(Level::Debug, f, fmt::make_format_args(a...)); }
template <typename... Args>
void info(fmt::format_string<Args...> f, Args&&... a) { vwrite(Level::Info, f, fmt::make_format_args(a...)); }
template <typename... Args>
void warn(fmt::format_string<Args...> f, Args&&... a) { vwrite(Level::Warning, f, fmt::make_format_args(a...)); }
template <typename... Args>
void error(fmt::format_string<Args...> f, Args&&... a) { vwrite(Level::Error, f, fmt::make_format_args(a...)); }

}  // namespace eng::log
