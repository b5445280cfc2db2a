#pragma once
// What the game sent the emulator, kept for the dashboard: the latest entries of each list
// (analytics events, SDK logins, event batches, ad actions, ...), numbered in arrival order and
// pushed as server-sent events to every open stream. Thread-safe.
#include "tools/services/emulator_message.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace calmora::services {

class ActivityFeed {
 public:
  static constexpr std::size_t kKeptPerList = 1000;
  // A larger detail is kept by its size only, so a flood of big batches stays small here.
  static constexpr std::size_t kMaxDetailBytes = 8u << 10;
  // Past this the oldest stream is closed (a browser reconnects by itself).
  static constexpr std::size_t kMaxStreams = 8;

  ActivityFeed();
  ~ActivityFeed();
  ActivityFeed(const ActivityFeed&) = delete;
  ActivityFeed& operator=(const ActivityFeed&) = delete;

  // One entry of `list`. `detailJson` is JSON text; anything else is kept as a string.
  void record(std::string_view list, std::string_view name, int status, std::string_view detailJson);
  // {"last": seq, "lists": {"<list>": [entry, ... oldest first]}}; an entry is
  // {"seq", "list", "time" (Unix ms), "name", "status", "detail"}.
  std::string snapshotJson() const;
  std::vector<std::string> entries(std::string_view list) const;  // each entry's JSON, oldest first

  // The answer that keeps a GET open: every later entry arrives as "event: entry", every notice
  // as "event: changed" with its word ("documents", "switches") as data.
  EmulatorResponse streamResponse();
  void notify(std::string_view what);
  void closeStreams();
  std::size_t openStreams() const;

 private:
  class Stream;
  void adopt(int fd, std::string head);
  void broadcast(const std::string& frame);  // caller holds mutex_

  mutable std::mutex mutex_;
  std::uint64_t seq_ = 0;
  std::map<std::string, std::deque<std::string>, std::less<>> lists_;
  std::deque<int> streams_;
  std::shared_ptr<Stream> stream_;
};

}  // namespace calmora::services
