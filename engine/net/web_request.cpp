/*
 * Runs one web request through an ITransport and keeps the outcome for the caller to read. The
 * data sits in a shared State that the handle owns; the completion given to the transport holds
 * only a weak reference, so an answer arriving after the State is gone is dropped. Setters must
 * come before send(), because the transport receives its own copy of the request. A moved-from
 * handle has no State, which is why methods test for it first.
 */
#include "engine/net/web_request.h"

#include "engine/core/log.h"

namespace eng::net {

struct WebRequest::State {
  TransportRequest request;
  ITransport* transport = nullptr;
  RequestId id = 0;
  bool sent = false;
  bool done = false;
  bool disposed = false;
  Result result = Result::InProgress;
  TransportResponse response;
  std::string error;
  std::function<void()> onDone;
};

namespace {
// Gives text() and error() something to refer to when there is no live State; a temporary would
// dangle.
const std::string kEmpty;
}

WebRequest WebRequest::get(std::string url) { return WebRequest("GET", std::move(url)); }
WebRequest WebRequest::head(std::string url) { return WebRequest("HEAD", std::move(url)); }

WebRequest WebRequest::post(std::string url, std::string body, std::string contentType) {
  WebRequest r("POST", std::move(url));
  r.setBody(std::move(body));
  // A content type that fails header validation is logged and left out; the request itself can
  // still be sent.
  r.setHeader("Content-Type", contentType);
  return r;
}

WebRequest WebRequest::put(std::string url, std::string body, std::string contentType) {
  WebRequest r("PUT", std::move(url));
  r.setBody(std::move(body));
  r.setHeader("Content-Type", contentType);
  return r;
}

WebRequest::WebRequest(std::string method, std::string url) : state_(std::make_shared<State>()) {
  state_->request.method = std::move(method);
  state_->request.url = std::move(url);
}

WebRequest::WebRequest(WebRequest&&) noexcept = default;

// Disposing first cancels the request this handle still had in flight; dropping the State alone
// would leave the transfer running. The self-check keeps a self-move from disposing the very
// request it should keep.
WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
  if (this != &other) {
    dispose();
    state_ = std::move(other.state_);
  }
  return *this;
}

WebRequest::~WebRequest() { dispose(); }

void WebRequest::setHeader(std::string_view name, std::string_view value) {
  if (!state_) return;
  if (!isValidHeader(name, value)) {
    log::warn("Refused invalid request header \"{}\"", name);
    return;
  }
  net::setHeader(state_->request.headers, name, value);
}

void WebRequest::setBody(std::string body) {
  if (state_) state_->request.body = std::move(body);
}

void WebRequest::setTimeout(double seconds) {
  // Negative values and NaN fail the comparison and become 0, which means no deadline.
  if (state_) state_->request.timeoutSeconds = seconds > 0 ? seconds : 0;
}

void WebRequest::setMaxResponseBytes(std::size_t bytes) {
  if (state_) state_->request.maxResponseBytes = bytes;
}

void WebRequest::setPrepare(std::function<void(const TransportResponse&)> prepare) {
  if (state_) state_->request.prepare = std::move(prepare);
}

void WebRequest::setFollowRedirects(bool follow) {
  if (state_) state_->request.followRedirects = follow;
}

void WebRequest::send() {
  if (ITransport* t = defaultTransport()) {
    send(*t);
    return;
  }
  // Without a transport the request fails on the spot: complete() runs inside send(), so isDone()
  // is already true and the hook has run when send() returns.
  if (!state_ || state_->sent) return;
  log::error("Web request sent without a transport: {} {}", state_->request.method, state_->request.url);
  state_->sent = true;
  TransportResponse r;
  r.error = TransportError::CannotConnect;
  complete(*state_, std::move(r));
}

void WebRequest::send(ITransport& transport) {
  if (!state_ || state_->disposed) return;
  if (state_->sent) {
    log::warn("Web request sent twice: {}", state_->request.url);
    return;
  }
  state_->sent = true;
  state_->transport = &transport;
  TransportRequest req = state_->request;
  // Clears only the copy, so the stored request keeps its body.
  if (req.method == "HEAD") req.body.clear();
  log::debug("Web request: {}", describeRequest(req));
  std::weak_ptr<State> weak = state_;
  // Poll delivery is the default here, so complete() runs on the polling thread and State needs no
  // lock. start() never runs the completion before returning, so the id is stored by then.
  state_->id = transport.start(std::move(req), [weak](TransportResponse resp) {
    if (auto s = weak.lock()) complete(*s, std::move(resp));
  });
}

void WebRequest::complete(State& s, TransportResponse response) {
  // The first outcome wins, and a disposed request stays empty.
  if (s.done || s.disposed) return;
  s.done = true;
  // From here on dispose() has nothing to cancel.
  s.transport = nullptr;
  if (response.error != TransportError::None) {
    s.result = Result::ConnectionError;
    response.status = 0;
    s.error = std::string(errorText(response.error));
  } else if (response.status >= 400) {
    s.result = Result::ProtocolError;
    s.error = statusLine(response.status);
  } else {
    s.result = Result::Success;
  }
  s.response = std::move(response);
  // The response is stored first so the hook can read it. Moving the hook out makes it run once
  // and lets it call dispose() or setOnDone() without destroying the function being executed.
  if (auto hook = std::move(s.onDone)) {
    s.onDone = nullptr;
    try {
      hook();
    } catch (const std::exception& e) {
      log::error("Web request completion hook threw: {}", e.what());
    }
  }
}

// Disposed and moved-from requests count as done, so code waiting on this stops, although result()
// reports InProgress for them.
bool WebRequest::isDone() const { return !state_ || state_->done || state_->disposed; }

WebRequest::Result WebRequest::result() const {
  return state_ && !state_->disposed ? state_->result : Result::InProgress;
}

int WebRequest::responseCode() const { return state_ && !state_->disposed ? state_->response.status : 0; }

const std::string& WebRequest::text() const {
  return state_ && !state_->disposed ? state_->response.body : kEmpty;
}

const std::string& WebRequest::error() const { return state_ && !state_->disposed ? state_->error : kEmpty; }

std::optional<std::string> WebRequest::responseHeader(std::string_view name) const {
  if (!state_ || state_->disposed) return std::nullopt;
  return findHeader(state_->response.headers, name);
}

void WebRequest::setOnDone(std::function<void()> hook) {
  if (!state_ || !hook) return;
  // Here the hook runs in the caller's stack, so what it throws reaches the caller instead of the
  // log.
  if (isDone()) {
    hook();
    return;
  }
  // There is one slot: a later hook replaces an earlier one.
  state_->onDone = std::move(hook);
}

void WebRequest::dispose() {
  if (!state_ || state_->disposed) return;
  // Must come before the fields are cleared, since cancelling needs both the transport and the id.
  if (state_->transport && !state_->done) state_->transport->cancel(state_->id);
  state_->disposed = true;
  state_->transport = nullptr;
  state_->response = TransportResponse{};
  state_->error.clear();
  state_->onDone = nullptr;
}

}  // namespace eng::net
