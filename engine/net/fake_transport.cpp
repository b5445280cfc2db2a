/*
 * Answers requests from scripted rules on a clock that moves only through advance(). start() works
 * out the whole response at once and stores it in pending_ with a due time. Completions run later,
 * Direct ones inside advance() and Poll ones inside poll(), both through takeDue(). The mutex
 * guards all state but is released before completions run, so they can call back in.
 */
#include "engine/net/fake_transport.h"

#include "engine/core/log.h"

#include <algorithm>

namespace eng::net {
namespace {
// Frame steps such as 1/60 do not add up exactly; a due time this close counts as reached.
constexpr double kClockSlack = 1e-9;
}  // namespace

// Each '*' first takes nothing, then one more character per mismatch. For "a*c" on "abcc" it grows
// to "b", then to "bc" when text remains after the first 'c'. Going back to the latest '*' alone
// is enough, as the earlier parts matched as soon as they could.
bool globMatch(std::string_view p, std::string_view t) {
  // Iterative matcher with one backtrack point: linear enough for URL-sized inputs.
  std::size_t pi = 0, ti = 0, star = std::string_view::npos, mark = 0;
  while (ti < t.size()) {
    if (pi < p.size() && p[pi] == '*') {
      star = pi++;
      mark = ti;
    } else if (pi < p.size() && p[pi] == t[ti]) {
      ++pi;
      ++ti;
    } else if (star != std::string_view::npos) {
      pi = star + 1;
      ti = ++mark;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  // Pattern left over means the text was too short: "ab" does not match "a".
  return pi == p.size();
}

void FakeTransport::addRule(std::string method, std::string urlPattern, FakeResponse response) {
  std::lock_guard lock(mutex_);
  rules_.push_back({std::move(method), std::move(urlPattern), std::move(response)});
}

void FakeTransport::clearRules() {
  std::lock_guard lock(mutex_);
  rules_.clear();
}

RequestId FakeTransport::start(TransportRequest request, CompletionFn done, Delivery delivery) {
  std::lock_guard lock(mutex_);
  RequestId id = nextId_++;
  const Rule* rule = nullptr;
  // Searched from the back, so the newest match is found first.
  for (auto it = rules_.rbegin(); it != rules_.rend(); ++it) {
    if ((it->method == "*" || it->method == request.method) && globMatch(it->pattern, request.url)) {
      rule = &*it;
      break;
    }
  }
  TransportResponse resp;
  double latency = 0;
  if (!rule) {
    log::debug("Fake transport: no rule for {} {}", request.method, request.url);
    resp.error = TransportError::CannotConnect;
  } else {
    const FakeResponse& r = rule->response;
    latency = std::max(0.0, r.latencySeconds);
    resp.error = r.error;
    if (r.error == TransportError::None) {
      resp.status = r.status;
      resp.reason = std::string(reasonPhrase(r.status));
      resp.headers = r.headers;
      // A HEAD answer keeps its headers but has no body, so the size limit below cannot fail it.
      if (request.method != "HEAD") resp.body = r.body;
    }
  }
  if (resp.body.size() > request.maxResponseBytes) {
    resp = TransportResponse{};
    resp.error = TransportError::TooLarge;
  }
  // The timeout covers the whole request, exactly as the real transport does.
  if (request.timeoutSeconds > 0 && latency > request.timeoutSeconds) {
    // A latency of 8 s with a timeout of 5 s fails at 5 s, even if the body was also too large.
    // Equal values still get the answer.
    latency = request.timeoutSeconds;
    resp = TransportResponse{};
    resp.error = TransportError::Timeout;
  }
  // Here rather than on a thread of its own: the test's clock decides when the answer lands.
  if (request.prepare) {
    try {
      // Called with mutex_ held, so prepare must not call back into this transport.
      request.prepare(resp);
    } catch (const std::exception& e) {
      log::error("Web request preparation threw: {}", e.what());
    }
  }
  requests_.push_back(std::move(request));
  // Even an answer with no latency waits here, so start() never runs a completion itself.
  pending_.push_back({id, now_ + latency, delivery, std::move(resp), std::move(done)});
  return id;
}

void FakeTransport::cancel(RequestId id) {
  std::lock_guard lock(mutex_);
  std::erase_if(pending_, [id](const Pending& p) { return p.id == id; });
}

std::vector<FakeTransport::Pending> FakeTransport::takeDue(Delivery delivery) {
  std::lock_guard lock(mutex_);
  std::vector<Pending> due;
  // Entries not yet due keep their order at the front; the rest move to the back and are cut off.
  auto split = std::stable_partition(pending_.begin(), pending_.end(), [&](const Pending& p) {
    return !(p.delivery == delivery && p.due <= now_ + kClockSlack);
  });
  std::move(split, pending_.end(), std::back_inserter(due));
  pending_.erase(split, pending_.end());
  // Earliest first; equal due times keep the order in which they were started.
  std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) { return a.due < b.due; });
  return due;
}

void FakeTransport::poll() {
  for (auto& p : takeDue(Delivery::Poll)) runCompletion(p.done, std::move(p.response));
}

void FakeTransport::advance(double seconds) {
  {
    std::lock_guard lock(mutex_);
    now_ += std::max(0.0, seconds);
  }
  // Taken once, so a Direct request started by one of these completions waits for the next
  // advance(), even with no latency.
  for (auto& p : takeDue(Delivery::Direct)) runCompletion(p.done, std::move(p.response));
}

double FakeTransport::now() const {
  std::lock_guard lock(mutex_);
  return now_;
}

std::vector<TransportRequest> FakeTransport::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::size_t FakeTransport::pendingCount() const {
  std::lock_guard lock(mutex_);
  return pending_.size();
}

}  // namespace eng::net
