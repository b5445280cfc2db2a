/*
 * Takes uploads of one JSON object per line and keeps the newest events within a count and a byte
 * limit. An upload is all or nothing: receive() checks each line into a local list without the
 * lock, and the first bad line returns an error before shared state is touched. The accepted
 * events are then added under the mutex, which the reading methods also take.
 */
#include "tools/services/analytics_inbox.h"

#include "engine/storage/json_limits.h"

#include <nlohmann/json.hpp>

namespace calmora::services {

namespace {
constexpr std::size_t kMaxEventMembers = 1000;

// Members of all objects in `j`, whose depth was checked first.
std::size_t memberCount(const nlohmann::json& j) {
  std::size_t n = 0;
  // Arrays add nothing themselves, but objects inside them count.
  // {"name":"a","params":{"x":1,"y":2}} gives 2 + 2 = 4.
  if (j.is_object()) n += j.size();
  if (j.is_structured())
    for (const auto& e : j) n += memberCount(e);
  return n;
}

// Dropping the carriage return lets uploads with CRLF line ends through. The result is a view into
// the caller's text.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}
}  // namespace

AnalyticsInbox::AnalyticsInbox(std::size_t capacity, std::size_t maxBytes)
    : capacity_(capacity == 0 ? 1 : capacity), maxBytes_(maxBytes) {}

AnalyticsInbox::Received AnalyticsInbox::receive(std::string_view body) {
  Received r;
  std::vector<std::string> parsed;
  std::size_t lineNo = 0;
  // The <= gives an empty body one pass, and a body ending in a newline one last empty line; both
  // are skipped as blank.
  for (std::size_t start = 0; start <= body.size();) {
    std::size_t end = body.find('\n', start);
    if (end == std::string_view::npos) end = body.size();
    std::string_view line = trim(body.substr(start, end - start));
    start = end + 1;
    // Blank lines are counted too, so the number in an error matches the line in the body.
    ++lineNo;
    if (line.empty()) continue;
    // Ordered, so the events read back exactly as the client wrote them. The ordered tree scans
    // every earlier key on each insert, so an event is first checked in a plain one.
    if (eng::jsonlimits::nestingDepth(line) > eng::jsonlimits::kMaxDepth) {
      r.error = "line " + std::to_string(lineNo) + " is nested too deep";
      return r;
    }
    auto plain = nlohmann::json::parse(line, nullptr, false);
    // A line that fails to parse passes here and is refused by the object check below.
    if (!plain.is_discarded() && memberCount(plain) > kMaxEventMembers) {
      r.error = "line " + std::to_string(lineNo) + " has more than " + std::to_string(kMaxEventMembers) + " fields";
      return r;
    }
    auto j = nlohmann::ordered_json::parse(line, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
      r.error = "line " + std::to_string(lineNo) + " is not a JSON object";
      return r;
    }
    auto name = j.find("name");
    if (name == j.end() || !name->is_string() || name->get_ref<const std::string&>().empty()) {
      r.error = "line " + std::to_string(lineNo) + " has no event name";
      return r;
    }
    auto params = j.find("params");
    // Leaving params out is fine, but a null params is refused.
    if (params != j.end() && !params->is_object()) {
      r.error = "line " + std::to_string(lineNo) + ": params must be an object";
      return r;
    }
    parsed.push_back(j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  }
  if (parsed.empty()) {
    r.error = "no events";
    return r;
  }
  std::lock_guard lock(mutex_);
  for (auto& e : parsed) {
    bytes_ += e.size();
    events_.push_back(std::move(e));
    // The last event is kept even when it alone exceeds maxBytes_, so the inbox is never emptied
    // by its own limits.
    while (events_.size() > capacity_ || (bytes_ > maxBytes_ && events_.size() > 1)) {
      bytes_ -= events_.front().size();
      events_.pop_front();
      ++dropped_;
    }
  }
  // Counts accepted events, including ones already pushed out: five events sent to an empty inbox
  // with a capacity of 3 give a count of 5, with 3 kept and 2 dropped.
  r.count = parsed.size();
  return r;
}

std::vector<std::string> AnalyticsInbox::events() const {
  std::lock_guard lock(mutex_);
  return {events_.begin(), events_.end()};
}

std::string AnalyticsInbox::eventsJson() const {
  // The stored texts are valid JSON already; joining them keeps their member order.
  std::lock_guard lock(mutex_);
  std::string out = "[";
  for (std::size_t i = 0; i < events_.size(); ++i) {
    if (i) out += ',';
    out += events_[i];
  }
  out += ']';
  return out;
}

std::size_t AnalyticsInbox::size() const {
  std::lock_guard lock(mutex_);
  return events_.size();
}

std::size_t AnalyticsInbox::dropped() const {
  std::lock_guard lock(mutex_);
  return dropped_;
}

void AnalyticsInbox::clear() {
  std::lock_guard lock(mutex_);
  events_.clear();
  // Has to be reset with the list; a stale total would make later uploads evict events too early.
  bytes_ = 0;
  dropped_ = 0;
}

}  // namespace calmora::services
