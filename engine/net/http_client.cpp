#include "engine/net/http_client.h"

#include "engine/core/log.h"

#include <mutex>
#include <unordered_set>

namespace eng::net {

struct HttpClient::Shared {
  std::mutex mutex;
  bool closed = false;
  std::unordered_set<RequestId> inFlight;
  IHttpExecutor* executor = nullptr;
};

HttpClient::HttpClient(ITransport& transport, IHttpExecutor& executor)
    : transport_(transport), shared_(std::make_shared<Shared>()) {
  shared_->executor = &executor;
}

HttpClient::~HttpClient() {
  std::unordered_set<RequestId> ids;
  {
    std::lock_guard lock(shared_->mutex);
    shared_->closed = true;
    ids.swap(shared_->inFlight);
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
        }
        HttpResponse out{resp.error, resp.status, std::move(resp.reason), std::move(resp.body), std::move(resp.headers)};
        exec->post([cb = std::move(cb), out = std::move(out)]() mutable { cb(std::move(out)); });
      },
      Delivery::Direct);
  idSlot->second = id;
  {
    std::lock_guard lock(shared_->mutex);
    shared_->inFlight.insert(id);
  }
}

}  // namespace eng::net
