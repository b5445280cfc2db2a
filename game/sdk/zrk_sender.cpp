#include "game/sdk/zrk_sender.h"

#include "engine/net/http_client.h"
#include "game/sdk/zrk_log.h"

#include <chrono>
#include <vector>

namespace calmora {
namespace {

eng::net::TransportRequest toTransport(eng::net::HttpRequest r) {
  eng::net::TransportRequest t;
  t.method = std::move(r.method);
  t.url = std::move(r.url);
  t.headers = std::move(r.headers);
  if (!r.contentType.empty()) eng::net::setHeader(t.headers, "Content-Type", r.contentType);
  if (!r.bearerToken.empty()) eng::net::setHeader(t.headers, "Authorization", "Bearer " + r.bearerToken);
  t.body = std::move(r.body);
  t.timeoutSeconds = r.timeoutSeconds;
  t.maxResponseBytes = r.maxResponseBytes;
  return t;
}

}  // namespace

ZRKSender::ZRKSender(eng::net::ITransport& transport, std::atomic<bool>& shouldRelogin,
                     std::atomic<int64_t>& loginTimestamp, std::atomic<bool>& tokenAccepted)
    : transport_(transport),
      shouldRelogin_(shouldRelogin),
      loginTimestamp_(loginTimestamp),
      tokenAccepted_(tokenAccepted),
      gate_(std::make_shared<Gate>()) {
  gate_->pool = &pool_;
}

ZRKSender::~ZRKSender() {
  // The ids are copied out under the lock and cancelled after it is released, because a completion
  // triggered by cancel() needs the same mutex. One that arrives later finds the gate closed and
  // drops its task.
  std::vector<eng::net::RequestId> ids;
  {
    std::lock_guard lock(gate_->mutex);
    gate_->closed = true;
    gate_->pool = nullptr;
    ids.assign(gate_->inFlight.begin(), gate_->inFlight.end());
    gate_->inFlight.clear();
  }
  for (auto id : ids) transport_.cancel(id);
  // pool_ runs what was already handed over, then joins, when it is destroyed after this body.
}

int64_t ZRKSender::NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool ZRKSender::Send(Job job, std::function<void()> then) {
  eng::net::TransportRequest request = toTransport(job.info.ToHttpRequestMessage(job.token));
  // Copies of the task share this one Job, so the body and token are not duplicated.
  auto shared = std::make_shared<Job>(std::move(job));
  auto task = [this, shared, then = std::move(then)](eng::net::TransportResponse response) {
    // An exception from the callback ends here, so `then` still runs. It also runs after a
    // transport error or a failing status.
    try {
      handle(*shared, response);
    } catch (const std::exception& e) {
      if (shared->logRuntime) ZRKLog::Exception(e);
    }
    if (then) then();
  };
  auto gate = gate_;
  // Held across start() so a completion that comes at once finds its id registered.
  std::lock_guard lock(gate->mutex);
  if (gate->closed) return false;
  // The id is known once start() returns, but the completion has to be built before that. It reads
  // the id through this shared slot, which is filled before the lock is released.
  auto idSlot = std::make_shared<eng::net::RequestId>(0);
  eng::net::RequestId id = transport_.start(
      std::move(request),
      [gate, idSlot, task = std::move(task)](eng::net::TransportResponse response) mutable {
        std::lock_guard l(gate->mutex);
        if (gate->closed || !gate->pool) return;
        gate->inFlight.erase(*idSlot);
        gate->pool->post([task = std::move(task), response = std::move(response)]() mutable { task(std::move(response)); });
      },
      eng::net::Delivery::Direct);
  *idSlot = id;
  gate->inFlight.insert(id);
  return true;
}

void ZRKSender::handle(const Job& job, const eng::net::TransportResponse& response) {
  if (job.logRuntime) ZRKLog::Info(ZRKLog::RequestLine(job.info, response.status));
  if (response.error != eng::net::TransportError::None) {
    if (job.logRuntime) ZRKLog::Error(eng::net::errorText(response.error));
    return;
  }
  if (response.status < 200 || response.status >= 300) {
    if (response.status == 401) {
      int64_t now = NowMs();
      int64_t last = loginTimestamp_.load();
      // Several batches may see the same expiry; one relogin per gap is enough.
      if (now - last > kReloginGapMs && loginTimestamp_.compare_exchange_strong(last, now))
        shouldRelogin_.store(true);
    } else if (job.logRuntime) {
      ZRKLog::Error(response.reason);
    }
    return;
  }
  if (!job.token.empty()) tokenAccepted_.store(true);
  if (job.info.callback) job.info.callback(response.body);
}

}  // namespace calmora
