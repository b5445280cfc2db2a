#pragma once
// The analytics events the emulator received, in arrival order. Bounded in count and in bytes:
// past either the oldest are dropped and counted. Thread-safe.
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace calmora::services {

class AnalyticsInbox {
 public:
  static constexpr std::size_t kMaxKeptBytes = std::size_t{16} << 20;
  explicit AnalyticsInbox(std::size_t capacity = 10000, std::size_t maxBytes = kMaxKeptBytes);

  struct Received {
    std::size_t count = 0;  // events added
    std::string error;      // set when the body was refused; then nothing was added
  };
  // One event per non-blank line, each a JSON object {"name": text, "params": object}; "params"
  // may be missing. A body with any bad line is refused whole, so a client retry cannot double up.
  Received receive(std::string_view body);

  // Each event as compact JSON, members in the order they were sent.
  std::vector<std::string> events() const;
  // The same as one JSON array.
  std::string eventsJson() const;
  std::size_t size() const;
  std::size_t dropped() const;
  void clear();

 private:
  mutable std::mutex mutex_;
  std::size_t capacity_;
  std::size_t maxBytes_;
  std::size_t bytes_ = 0;
  std::size_t dropped_ = 0;
  std::deque<std::string> events_;
};

}  // namespace calmora::services
