#include "engine/core/log.h"
#include "engine/time/time_state.h"
#include "game/sdk/constants.h"
#include "game/sdk/domain_helper.h"
#include "game/sdk/zrk_analytics.h"
#include "game/sdk/zrk_behaviour.h"
#include "game/sdk/zrk_durations.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace calmora {
namespace {

std::string trimmed(std::string_view s) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return std::string(s);
}

}  // namespace

int ZRKBehaviour::loginBudget() const { return loginRetry <= 0 ? INT_MAX : loginRetry; }

void ZRKBehaviour::Init(Environment environment_, const std::string& deviceId) {
  if (autoLogin) {
    LogError("autoLogin=true so can't call Init method");
    return;
  }
  LoginInfo info = GetLoginInfo(appId);
  info.deviceId = deviceId;
  // Set before the inner Init, which derives the domain, and with it the login URL, from this
  // member.
  environment = environment_;
  Init(std::move(info));
}

void ZRKBehaviour::Init(Environment environment_) {
  if (autoLogin) {
    LogError("autoLogin=true so can't call Init method");
    return;
  }
  environment = environment_;
  Init(GetLoginInfo(appId));
}

void ZRKBehaviour::Init(LoginInfo info) {
  eng::log::info("ZRK Environment: {}", environmentName(environment));
  loginInfo = std::move(info);
  DomainHelper::SetDomain(environment);
  zrkToken.clear();
  retryCount = loginBudget();
  Login();
  IETryRelogin();
}

RequestInfo ZRKBehaviour::buildLoginRequest() const {
  RequestInfo info(DomainHelper::GetLoginUrl(), "POST");
  GetRequestResolver().Resolve(info, *loginInfo);
  return info;
}

void ZRKBehaviour::Login() {
  if (!loginInfo) return;
  loginInfo->appId = trimmed(loginInfo->appId);
  if (!loginInfo->IsValid()) return;
  if (retryCount <= 0 || loginInFlight_) return;
  --retryCount;
  loginInFlight_ = true;
  auto decoded = std::make_shared<std::optional<LoginResponse>>();
  sendMainThread(
      buildLoginRequest(), false, [this, decoded](const std::string&) { ProcessLoginInfo(*decoded); },
      [this](int64_t, const std::string& message) { LogError("Fail to login: " + message); },
      [this] { loginInFlight_ = false; },
      [decoded, resolver = responseResolver](const std::string& body) {
        *decoded = ZRKSerializer::Deserialize<LoginResponse>(body, *resolver);
      });
}

// Due times are on the game clock, the same one update() compares them with; the relogin loop uses
// real time instead.
void ZRKBehaviour::scheduleLogin(double delaySeconds) { loginsDue_.push_back(eng::Time::time() + delaySeconds); }

void ZRKBehaviour::ProcessLoginInfo(const std::optional<LoginResponse>& loginResponse) {
  try {
    if (!loginResponse) throw std::runtime_error("ZRK login: the answer holds no login data");
    const LoginResponse& r = *loginResponse;
    if (r.accessToken.empty()) {
      scheduleLogin(kLoginRetryDelaySeconds);
      return;
    }
    // A usable token restores the full budget, so attempts spent earlier do not count against a
    // later loss of the session.
    retryCount = loginBudget();
    std::string token = r.accessToken;
    std::erase(token, ' ');
    zrkToken = std::move(token);
    // Stores server time minus whole seconds since start. For a login at 12.7 s, 12 seconds are
    // subtracted; at 15.2 s GetUTCTimeInTicks() adds 15 and returns utcTime plus 3 seconds.
    utcTimeFromStartUp = r.utcTime - WholeSecondsSinceStart() * kTicksPerSecond;
    shouldRelogin = false;
    UserId = r.userId;
    if (r.logBatchSize > 0) Constants::LogBatchSize = r.logBatchSize;
    if (r.delayTimeSendScore > 0) Constants::DelayTimeSendScore = r.delayTimeSendScore;
    // Listeners run after the token, clock, user id and limits are set, so they can already send
    // requests.
    OnLoginSuccess.invoke(this);
    // The play-time file must be read before this period is reported, even when the answer
    // beats the first frame.
    loadDurationsOnce();
    // Must come before Restart(), which begins the next period. The token is already stored, so
    // queuing this event can also release full batches that waited for the login.
    ZRKAnalytics::TimePlayLog();
    ZRKTimePlay::Restart();
    Log("ZRK login succeeded, user " + UserId);
  } catch (const std::exception& e) {
    scheduleLogin(kLoginRetryDelaySeconds);
    LogException(e);
  }
}

void ZRKBehaviour::IETryRelogin() {
  reloginRunning_ = true;
  reloginInFlight_ = false;
  reloginNextCheck_ = 0;
  tickRelogin();
}

// One pass of the relogin loop: poll the flag every 0.1 s of real time; while it is up, send
// one login at a time, spending no budget.
void ZRKBehaviour::tickRelogin() {
  if (!reloginRunning_ || reloginInFlight_) return;
  double now = eng::Time::realtimeSinceStartup();
  if (now < reloginNextCheck_) return;
  if (!loginInfo || !loginInfo->IsValid()) {
    reloginRunning_ = false;
    return;
  }
  if (!shouldRelogin.load()) {
    reloginBackoffSet_ = false;
    reloginNextCheck_ = now + kReloginPollSeconds;
    return;
  }
  // A background call saw the token refused: one more in the streak, once per raised flag.
  if (!reloginBackoffSet_) {
    reloginBackoffSet_ = true;
    reloginNotBefore_ = now + backoffForRefusedToken();
  }
  if (now < reloginNotBefore_ || loginInFlight_) {
    reloginNextCheck_ = now + kReloginPollSeconds;
    return;
  }
  reloginInFlight_ = true;
  loginInFlight_ = true;
  auto decoded = std::make_shared<std::optional<LoginResponse>>();
  sendMainThread(
      buildLoginRequest(),
      false,
      [this, decoded](const std::string&) { ProcessLoginInfo(*decoded); },
      [this](int64_t, const std::string&) { LogError("Fail to login"); },
      [this] {
        reloginInFlight_ = false;
        loginInFlight_ = false;
        reloginNextCheck_ = eng::Time::realtimeSinceStartup() + kReloginPollSeconds;
      },
      [decoded, resolver = responseResolver](const std::string& body) {
        *decoded = ZRKSerializer::Deserialize<LoginResponse>(body, *resolver);
      });
}

}  // namespace calmora
