/*
 * Runs the SDK's scene object: registers the live instance, sends requests over two paths and logs
 * in again when a token is refused. Main-thread requests stay in inFlight_ until answered;
 * finishMainThread then sorts the answer into success, a 401 or an error. Background requests go
 * to a sender that reports back through atomic flags, one of which update() collects each frame.
 * Teardown drops the requests, whose hooks capture this, and joins the workers while those flags
 * still exist.
 */
#include "game/sdk/zrk_behaviour.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/time/time_state.h"
#include "game/sdk/constants.h"
#include "game/sdk/domain_helper.h"
#include "game/sdk/zrk_durations.h"
#include "game/sdk/zrk_log.h"
#include "game/sdk/zrk_sender.h"

#include <algorithm>
#include <cmath>

namespace calmora {
namespace {

// The world's serial is kept beside the reference so that GetInstance gives none once another
// world is current, even if the old object still exists.
struct InstanceSlot {
  eng::Ref<ZRKBehaviour> ref;
  uint64_t serial = 0;
};

InstanceSlot& instanceSlot() {
  static InstanceSlot s;
  return s;
}

int64_t oneDayAgoMs() { return ZRKSender::NowMs() - 24LL * 3600 * 1000; }

}  // namespace

ZRKBehaviour::ZRKBehaviour(const ZRKSettings& s)
    : appId(s.appId),
      loginRetry(s.loginRetry),
      logRuntime(s.logRuntime),
      environment(s.environment),
      autoLogin(s.autoLogin),
      loginTimestamp(oneDayAgoMs()),
      transport(s.transport) {}

// The copy starts logged out: token, queues and refusal count keep their defaults, and
// loginTimestamp is set a day back again. Listeners of OnLoginSuccess do come along.
ZRKBehaviour::ZRKBehaviour(const ZRKBehaviour& o)
    : eng::Component(o),
      appId(o.appId),
      loginRetry(o.loginRetry),
      logRuntime(o.logRuntime),
      environment(o.environment),
      autoLogin(o.autoLogin),
      loginTimestamp(oneDayAgoMs()),
      OnLoginSuccess(o.OnLoginSuccess),
      transport(o.transport) {}

ZRKBehaviour::~ZRKBehaviour() {
  inFlight_.clear();
  sender_.reset();
}

ZRKBehaviour* ZRKBehaviour::GetInstance() {
  auto& s = instanceSlot();
  eng::World* w = eng::World::current();
  if (!w || s.serial != w->serial()) return nullptr;
  return s.ref.get();
}

int64_t ZRKBehaviour::WholeSecondsSinceStart() {
  return static_cast<int64_t>(std::floor(eng::Time::realtimeSinceStartup()));
}

// At 12.9 s after start, 12 whole seconds count, which adds 120,000,000 ticks to
// utcTimeFromStartUp.
int64_t ZRKBehaviour::GetUTCTimeInTicks() const {
  return utcTimeFromStartUp + WholeSecondsSinceStart() * kTicksPerSecond;
}

// ---- creation and lifecycle ---------------------------------------------------------------

void ZRKBehaviour::onCreate() {
  if (inert_) return;
  auto& s = instanceSlot();
  s.ref = eng::Ref<ZRKBehaviour>(this);
  s.serial = eng::World::current() ? eng::World::current()->serial() : 0;
  // The resolver and the addresses must be in place before the automatic login, because a request
  // copies both when it is built and sent.
  responseResolver = std::make_shared<ResponseResolver>(GetResponseResolver());
  DomainHelper::SetDomain(environment);
  if (autoLogin) Init(GetLoginInfo(appId));
}

void ZRKBehaviour::start() {
  if (inert_) return;
  loadDurationsOnce();
}

void ZRKBehaviour::loadDurationsOnce() {
  if (durationsLoaded_) return;
  durationsLoaded_ = true;
  ZRKTaskQuestDuration::GetInstance().OnLoadGame();
  ZRKLevelDuration::GetInstance().OnLoadGame();
  ZRKTimePlay::GetInstance().OnLoadGame();
}

// The first refusal gives 0; after that the wait is 2^(n-2) seconds, so 2 gives 1, 5 gives 8 and
// 11 gives 512, while 12 would give 1024 and is held at 600. Capping the exponent at 30 keeps the
// power small in long streaks.
double ZRKBehaviour::ReloginBackoffSeconds(int refusedInARow) {
  if (refusedInARow <= 1) return 0;
  return std::min(kMaxReloginBackoffSeconds, std::ldexp(1.0, std::min(refusedInARow - 2, 30)));
}

double ZRKBehaviour::backoffForRefusedToken() { return ReloginBackoffSeconds(++refusedTokens_); }

void ZRKBehaviour::noteTokenAccepted() { refusedTokens_ = 0; }

void ZRKBehaviour::update() {
  if (inert_) return;
  // The exchange reads and clears the flag in one step, so an acceptance a worker reports in
  // between is not lost.
  if (tokenAccepted.exchange(false)) noteTokenAccepted();
  if (!loginsDue_.empty()) {
    double now = eng::Time::time();
    std::vector<double> due;
    // Due times leave the list before any Login() runs, so a login that schedules another cannot
    // change the list while it is being walked.
    std::erase_if(loginsDue_, [&](double at) {
      if (at > now) return false;
      due.push_back(at);
      return true;
    });
    for (std::size_t i = 0; i < due.size(); ++i) Login();
  }
  tickRelogin();
}

void ZRKBehaviour::physicsUpdate() {
  if (inert_) return;
  timeSendScore += eng::Time::fixedDeltaTime();
}

bool ZRKBehaviour::IsAllowSendScore() const {
  return timeSendScore >= static_cast<float>(Constants::DelayTimeSendScore);
}

void ZRKBehaviour::onAppQuit() {
  if (inert_) return;
  ZRKLevelDuration::GetInstance().OnAppQuit();
  ZRKTaskQuestDuration::GetInstance().OnAppQuit();
  ZRKTimePlay::GetInstance().OnAppQuit();
}

void ZRKBehaviour::onDestroy() {
  inFlight_.clear();
  sender_.reset();  // joins the workers
  reloginRunning_ = false;
  auto& s = instanceSlot();
  // Another instance may have taken the slot since, so only the object it points to clears it.
  if (s.ref.get() == this) s.ref.reset();
}

// ---- logging -------------------------------------------------------------------------------

void ZRKBehaviour::Log(std::string_view message) const {
  if (logRuntime) ZRKLog::Info(message);
}
void ZRKBehaviour::LogError(std::string_view errorMessage) const {
  if (logRuntime) ZRKLog::Error(errorMessage);
}
void ZRKBehaviour::LogWarning(std::string_view errorMessage) const {
  if (logRuntime) ZRKLog::Warning(errorMessage);
}
void ZRKBehaviour::LogException(const std::exception& exception) const {
  if (logRuntime) ZRKLog::Exception(exception);
}
void ZRKBehaviour::LogRequestInfo(const RequestInfo& requestInfo, int64_t responseCode) const {
  if (logRuntime) ZRKLog::Info(ZRKLog::RequestLine(requestInfo, responseCode));
}

// ---- main-thread requests ------------------------------------------------------------------

void ZRKBehaviour::sendMainThread(RequestInfo requestInfo, bool forceAuthen, BodyCallback onSuccess,
                                  ErrorCallback onError, std::function<void()> onFinished, BodyCallback decode) {
  // A call that needs a login is dropped here without onSuccess or onError; only onFinished tells
  // the caller.
  if (forceAuthen && zrkToken.empty()) {
    if (onFinished) onFinished();
    return;
  }
  auto it = inFlight_.insert(inFlight_.end(), requestInfo.ToWebRequest(zrkToken));
  // Noted at send time, since zrkToken may change before the answer comes and a 401 is handled
  // differently with and without a token.
  const bool sentToken = !zrkToken.empty();
  auto errorAnswer = std::make_shared<std::optional<ErrorMessage>>();
  it->setPrepare([decode = std::move(decode), errorAnswer, resolver = responseResolver](
                     const eng::net::TransportResponse& r) {
    if (r.error != eng::net::TransportError::None) return;
    if (r.status < 400) {
      if (decode) decode(r.body);
    } else if (r.status != 401) {
      *errorAnswer = ZRKSerializer::Deserialize<ErrorMessage>(r.body, *resolver);
    }
  });
  if (transport) it->send(*transport);
  else it->send();
  // The request is owned by inFlight_, so the hook dies with this object and never dangles.
  it->setOnDone([this, it, info = std::move(requestInfo), onSuccess = std::move(onSuccess),
                 onError = std::move(onError), onFinished = std::move(onFinished), errorAnswer, sentToken] {
    // Moved out before its node is erased, so the answer stays readable and RequestsInFlight() no
    // longer counts it when the callbacks run.
    eng::net::WebRequest request = std::move(*it);
    inFlight_.erase(it);
    try {
      finishMainThread(info, request, onSuccess, onError, *errorAnswer, sentToken);
    } catch (const std::exception& e) {
      LogException(e);
    }
    if (onFinished) onFinished();
  });
}

void ZRKBehaviour::finishMainThread(const RequestInfo& info, const eng::net::WebRequest& request,
                                    const BodyCallback& onSuccess, const ErrorCallback& onError,
                                    const std::optional<ErrorMessage>& errorAnswer, bool sentToken) {
  const int status = request.responseCode();
  LogRequestInfo(info, status);
  if (request.result() == eng::net::WebRequest::Result::Success) {
    if (sentToken) noteTokenAccepted();
    if (onSuccess) onSuccess(request.text());
    return;
  }
  // A 401 reaches neither onSuccess nor onError. With a token sent, the first refusal in a row
  // logs in right here and the second schedules a login 1 s ahead.
  if (status == 401) {
    zrkToken.clear();
    if (!sentToken) {  // a login refused: its budget decides
      loginInFlight_ = false;
      Login();
      return;
    }
    // Calls that need the token wait for this login; only one is ever pending.
    if (loginInFlight_ || !loginsDue_.empty()) return;
    double wait = backoffForRefusedToken();
    if (wait <= 0) Login();
    else scheduleLogin(wait);
    return;
  }
  std::string message;
  if (errorAnswer) {
    message = errorAnswer->Message;
  } else {
    message = request.error();
  }
  if (onError) onError(status, message);
  LogError(message);
}

// ---- background requests -------------------------------------------------------------------

ZRKSender* ZRKBehaviour::sender() {
  // Built on first use and then kept, so a later change of transport does not reach it. When no
  // transport is found nothing is stored, and the next call tries again.
  if (sender_) return sender_.get();
  eng::net::ITransport* t = transport ? transport : eng::net::defaultTransport();
  if (!t) {
    LogError("ZRK: no transport for background requests");
    return nullptr;
  }
  sender_ = std::make_unique<ZRKSender>(*t, shouldRelogin, loginTimestamp, tokenAccepted);
  return sender_.get();
}

std::shared_future<void> ZRKBehaviour::SendRequestAsync(RequestInfo requestInfo) {
  // Shared because the completion and the fallback below need the same promise, which cannot be
  // copied. Without a token or a sender, or when Send refuses, the future is made ready at once so
  // that a waiter does not hang.
  auto done = std::make_shared<std::promise<void>>();
  std::shared_future<void> future = done->get_future().share();
  ZRKSender* s = zrkToken.empty() ? nullptr : sender();
  if (!s || !s->Send({std::move(requestInfo), zrkToken, logRuntime}, [done] { done->set_value(); }))
    done->set_value();
  return future;
}

}  // namespace calmora
