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

// Thread-safe ring of the lines written since the last clear().
class Capture {
 public:
  void add(Level level, std::string text);
  bool contains(std::string_view needle) const;
  std::vector<Line> lines() const;
  std::vector<Line> linesAtLeast(Level level) const;
  std::size_t size() const;
  void clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
};

// Installs the default console logger with the capture sink. Safe to call more than once.
void init(Level consoleLevel = Level::Info);
void setConsoleLevel(Level level);
Capture& capture();
spdlog::logger& logger();

// Writes one formatted line to the console and the capture.
void write(Level level, std::string_view text);

template <typename... Args>
void trace(fmt::format_string<Args...> f, Args&&... a) { write(Level::Trace, fmt::format(f, std::forward<Args>(a)...)); }
template <typename... Args>
void debug(fmt::format_string<Args...> f, Args&&... a) { write(Level::Debug, fmt::format(f, std::forward<Args>(a)...)); }
template <typename... Args>
void info(fmt::format_string<Args...> f, Args&&... a) { write(Level::Info, fmt::format(f, std::forward<Args>(a)...)); }
template <typename... Args>
void warn(fmt::format_string<Args...> f, Args&&... a) { write(Level::Warning, fmt::format(f, std::forward<Args>(a)...)); }
template <typename... Args>
void error(fmt::format_string<Args...> f, Args&&... a) { write(Level::Error, fmt::format(f, std::forward<Args>(a)...)); }

}  // namespace eng::log
