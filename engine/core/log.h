#pragma once
// The engine log: spdlog underneath, plus a capture sink so tests and scripts can read lines back.
#include <spdlog/spdlog.h>

#include <mutex>
#include <string>
#include <vector>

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

template <typename... Args>
void trace(fmt::format_string<Args...> f, Args&&... a) { logger().trace(f, std::forward<Args>(a)...); }
template <typename... Args>
void debug(fmt::format_string<Args...> f, Args&&... a) { logger().debug(f, std::forward<Args>(a)...); }
template <typename... Args>
void info(fmt::format_string<Args...> f, Args&&... a) { logger().info(f, std::forward<Args>(a)...); }
template <typename... Args>
void warn(fmt::format_string<Args...> f, Args&&... a) { logger().warn(f, std::forward<Args>(a)...); }
template <typename... Args>
void error(fmt::format_string<Args...> f, Args&&... a) { logger().error(f, std::forward<Args>(a)...); }

}  // namespace eng::log
