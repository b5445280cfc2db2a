#include "game/sdk/zrk_sender.h"

#include "engine/core/log.h"
#include "game/sdk/zrk_log.h"

#include <chrono>

namespace calmora {

ZRKSender::ZRKSender(eng::net::ITransport& transport, std::atomic<bool>& shouldRelogin,
                     std::atomic<int64_t>& loginTimestamp)
    : shouldRelogin_(shouldRelogin),
      loginTimestamp_(loginTimestamp),
      client_(std::make_unique<eng::net::HttpClient>(transport, pool_)) {}

ZRKSender::~ZRKSender() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  client_.reset();  // no new continuations after this
  // pool_ runs what was already queued and joins when it is destroyed after this body.
}

int64_t ZRKSender::NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool ZRKSender::Send(Job job, std::function<void()> then) {
  eng::net::HttpRequest request = job.info.ToHttpRequestMessage(job.token);
  std::lock_guard lock(mutex_);
  if (closing_) return false;
  auto shared = std::make_shared<Job>(std::move(job));
  client_->sendAsync(std::move(request), [this, shared, then = std::move(then)](eng::net::HttpResponse response) {
    try {
      handle(*shared, response);
    } catch (const std::exception& e) {
      if (shared->logRuntime) ZRKLog::Exception(e);
    }
    if (then) then();
  });
  return true;
}

void ZRKSender::handle(const Job& job, const eng::net::HttpResponse& response) {
  if (job.logRuntime) ZRKLog::Info(ZRKLog::RequestLine(job.info, response.status));
  if (response.error != eng::net::TransportError::None) {
    if (job.logRuntime) ZRKLog::Error(std::string(response.errorText()));
    return;
  }
  if (!response.isSuccess()) {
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
  if (job.info.callback) job.info.callback(response.body);
}

}  // namespace calmora
