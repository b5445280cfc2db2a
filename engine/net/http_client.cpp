#include "engine/net/http_client.h"

#include "engine/core/log.h"

#include <condition_variable>
#include <mutex>
#include <unordered_set>

namespace eng::net {

struct HttpClient::Shared {
  std::mutex mutex;
  std::condition_variable handedOver;
  bool closed = false;
  int posting = 0;  // answers between the closed check and the executor's post
  std::unordered_set<RequestId> inFlight;
  IHttpExecutor* executor = nullptr;
};

namespace {
// The client whose answer this thread is handing over, and how deeply (an inline executor runs
// the callback inside post, and the callback may drop its client there).
struct Handing {
  const void* client = nullptr;
  int depth = 0;
};
thread_local Handing tHanding;
}  // namespace

HttpClient::HttpClient(ITransport& transport, IHttpExecutor& executor)
    : transport_(transport), shared_(std::make_shared<Shared>()) {
  shared_->executor = &executor;
}

HttpClient::~HttpClient() {
  std::unordered_set<RequestId> ids;
  {
    std::unique_lock lock(shared_->mutex);
    shared_->closed = true;
    ids.swap(shared_->inFlight);
    // An answer already past the closed check is being posted on another thread; the executor
    // may be gone once this returns, so wait for it. Our own thread's hand-over is not waited for.
    const int own = tHanding.client == shared_.get() ? tHanding.depth : 0;
    shared_->handedOver.wait(lock, [&] { return shared_->posting <= own; });
  }
  for (RequestId id : ids) transport_.cancel(id);
}

void HttpClient::sendAsync(HttpRequest request, std::function<void(HttpResponse)> callback) {
  TransportRequest t;
  t.method = std::move(request.method);
  t.url = std::move(request.url);
  t.headers = std::move(request.headers);
  if (!request.contentType.empty()) setHeader(t.headers, "Content-Type", request.contentType);
  if (!request.bearerToken.empty()) setHeader(t.headers, "Authorization", "Bearer " + request.bearerToken);
  if (t.method != "HEAD") t.body = std::move(request.body);
  t.timeoutSeconds = request.timeoutSeconds;
  t.maxResponseBytes = request.maxResponseBytes;
  log::debug("HTTP send: {}", describeRequest(t));

  // A Direct completion may arrive on the transport thread before start() returns; it waits on
  // idSlot until the id is known and registered, so it always finds itself in inFlight.
  auto shared = shared_;
  auto idSlot = std::make_shared<std::pair<std::mutex, RequestId>>();
  std::unique_lock idLock(idSlot->first);
  RequestId id = transport_.start(
      std::move(t),
      [shared, idSlot, cb = std::move(callback)](TransportResponse resp) mutable {
        RequestId myId;
        {
          std::lock_guard l(idSlot->first);
          myId = idSlot->second;
        }
        IHttpExecutor* exec;
        {
          std::lock_guard lock(shared->mutex);
          if (shared->closed) return;
          shared->inFlight.erase(myId);
          exec = shared->executor;
          ++shared->posting;
        }
        const Handing outer = tHanding;
        tHanding = {shared.get(), outer.client == shared.get() ? outer.depth + 1 : 1};
        HttpResponse out{resp.error, resp.status, std::move(resp.reason), std::move(resp.body), std::move(resp.headers)};
        exec->post([cb = std::move(cb), out = std::move(out)]() mutable { cb(std::move(out)); });
        tHanding = outer;
        {
          std::lock_guard lock(shared->mutex);
          --shared->posting;
        }
        shared->handedOver.notify_all();
      },
      Delivery::Direct);
  idSlot->second = id;
  {
    std::lock_guard lock(shared_->mutex);
    shared_->inFlight.insert(id);
  }
}

}  // namespace eng::net
