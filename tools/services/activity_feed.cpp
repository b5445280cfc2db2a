#include "tools/services/activity_feed.h"

#include <nlohmann/json.hpp>

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace calmora::services {

class ActivityFeed::Stream final : public ResponseStream {
 public:
  explicit Stream(ActivityFeed& feed) : feed_(feed) {}
  void adopt(int fd, std::string head) override { feed_.adopt(fd, std::move(head)); }

 private:
  ActivityFeed& feed_;
};

namespace {

constexpr auto kDump = nlohmann::json::error_handler_t::replace;

// Never blocks: a stream that cannot take a whole frame at once is behind, and closed.
bool sendWhole(int fd, std::string_view bytes) {
  ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  return n == static_cast<ssize_t>(bytes.size());
}

long long unixMillis() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

ActivityFeed::ActivityFeed() : stream_(std::make_shared<Stream>(*this)) {}

ActivityFeed::~ActivityFeed() { closeStreams(); }

void ActivityFeed::record(std::string_view list, std::string_view name, int status, std::string_view detailJson) {
  nlohmann::json detail;
  if (detailJson.size() > kMaxDetailBytes) {
    detail = {{"bytes", detailJson.size()}, {"kept", false}};
  } else {
    detail = nlohmann::json::parse(detailJson, nullptr, false);
    if (detail.is_discarded()) detail = std::string(detailJson);
  }
  nlohmann::json entry{{"list", list}, {"time", unixMillis()}, {"name", name}, {"status", status}};
  entry["detail"] = std::move(detail);
  std::lock_guard lock(mutex_);
  entry["seq"] = ++seq_;
  // One line: a server-sent event's data must hold no newline, and dump() escapes them all.
  std::string text = entry.dump(-1, ' ', false, kDump);
  auto& kept = lists_[std::string(list)];
  kept.push_back(text);
  while (kept.size() > kKeptPerList) kept.pop_front();
  broadcast("id: " + std::to_string(seq_) + "\nevent: entry\ndata: " + text + "\n\n");
}

std::string ActivityFeed::snapshotJson() const {
  std::lock_guard lock(mutex_);
  // The stored entries are valid JSON already; joined as they are.
  std::string out = "{\"last\":" + std::to_string(seq_) + ",\"lists\":{";
  bool firstList = true;
  for (const auto& [list, kept] : lists_) {
    out += (firstList ? "\"" : ",\"") + list + "\":[";
    firstList = false;
    for (std::size_t i = 0; i < kept.size(); ++i) out += (i ? "," : "") + kept[i];
    out += ']';
  }
  return out + "}}";
}

std::vector<std::string> ActivityFeed::entries(std::string_view list) const {
  std::lock_guard lock(mutex_);
  auto it = lists_.find(list);
  if (it == lists_.end()) return {};
  return {it->second.begin(), it->second.end()};
}

EmulatorResponse ActivityFeed::streamResponse() {
  EmulatorResponse r;
  r.contentType = "text/event-stream";
  // A reconnecting browser waits this long; the page fetches the lists again when it is back.
  r.body = "retry: 1000\n\n";
  r.stream = stream_;
  return r;
}

void ActivityFeed::adopt(int fd, std::string head) {
  std::lock_guard lock(mutex_);
  // Sent under the lock: once the client sees the stream open, no later entry can pass it by.
  if (!sendWhole(fd, head)) {
    ::close(fd);
    return;
  }
  if (streams_.size() >= kMaxStreams) {
    ::close(streams_.front());
    streams_.pop_front();
  }
  streams_.push_back(fd);
}

void ActivityFeed::notify(std::string_view what) {
  std::lock_guard lock(mutex_);
  broadcast("event: changed\ndata: " + std::string(what) + "\n\n");
}

void ActivityFeed::broadcast(const std::string& frame) {
  std::deque<int> alive;
  for (int fd : streams_) {
    if (sendWhole(fd, frame)) {
      alive.push_back(fd);
    } else {
      ::close(fd);
    }
  }
  streams_.swap(alive);
}

void ActivityFeed::closeStreams() {
  std::lock_guard lock(mutex_);
  for (int fd : streams_) {
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
  }
  streams_.clear();
}

std::size_t ActivityFeed::openStreams() const {
  std::lock_guard lock(mutex_);
  return streams_.size();
}

}  // namespace calmora::services
