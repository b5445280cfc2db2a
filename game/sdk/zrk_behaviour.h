#pragma once
// The SDK's scene object: login state, the event queue and the request pipeline. One per
// process, reached through GetInstance() (none when absent) or ZRKCore::Instance().
//
// Threads: everything here runs on the main thread except the continuations of background
// sends (ZRKSender), which write only shouldRelogin, loginTimestamp and tokenAccepted.
#include "engine/net/transport.h"
#include "engine/net/web_request.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "game/sdk/environment.h"
#include "game/sdk/event_queue.h"
#include "game/sdk/login_info.h"
#include "game/sdk/request_info.h"
#include "game/sdk/request_resolver.h"
#include "game/sdk/response_resolver.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calmora {

class ZRKSender;

// The scene settings; set before the object is created (they are read at creation).
struct ZRKSettings {
  std::string appId;
  int loginRetry = 3;  // 0 or less: unlimited
  bool logRuntime = false;
  Environment environment = Environment::Production;
  bool autoLogin = true;
  eng::net::ITransport* transport = nullptr;  // not owned; the default transport when null
};

class ZRKBehaviour : public eng::Component {
 public:
  static constexpr const char* kSDKVersion = "1.1.1.0";
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr double kReloginPollSeconds = 0.1;
  static constexpr double kLoginRetryDelaySeconds = 1.0;

  using ErrorCallback = std::function<void(int64_t status, const std::string& message)>;
  template <typename T>
  using SuccessCallback = std::function<void(ZRKResult<T>)>;

  ZRKBehaviour() : ZRKBehaviour(ZRKSettings{}) {}
  explicit ZRKBehaviour(const ZRKSettings& settings);
  ZRKBehaviour(const ZRKBehaviour& other);  // the scene settings only
  ~ZRKBehaviour() override;

  std::shared_ptr<ResponseResolver> responseResolver;
  std::string appId;
  int loginRetry = 3;
  bool logRuntime = false;
  Environment environment = Environment::Production;
  bool autoLogin = true;
  std::optional<LoginInfo> loginInfo;
  std::string zrkToken;
  int retryCount = 0;
  std::atomic<bool> shouldRelogin{false};
  std::atomic<int64_t> loginTimestamp;  // monotonic milliseconds (ZRKSender::NowMs)
  std::atomic<bool> tokenAccepted{false};  // a background call with the token was answered 2xx

  // Authenticated calls answered 401 in a row, with no call accepted in between: the first
  // logs in again at once, each further one waits twice as long (1 s, 2 s, ... up to 10 min),
  // so a server that refuses every token is not asked over and over.
  static constexpr double kMaxReloginBackoffSeconds = 600;
  static double ReloginBackoffSeconds(int refusedInARow);
  int RefusedTokenStreak() const { return refusedTokens_; }
  RequestContentType requestContentType = RequestContentType::Json;
  int64_t utcTimeFromStartUp = 0;
  float timeSendScore = 0;
  eng::Event<ZRKBehaviour*> OnLoginSuccess;
  std::string UserId;
  std::deque<EventItem> requestQueueMainThread;  // web player only
  ZRKEventQueue requestQueue;
  eng::net::ITransport* transport = nullptr;

  static ZRKBehaviour* GetInstance();

  const std::string& GetAppId() const { return appId; }
  LoginInfo GetLoginInfo() { return GetLoginInfo(appId); }
  virtual LoginInfo GetLoginInfo(const std::string& appId) = 0;
  RequestContentType GetRequestContentType() const { return requestContentType; }
  void SetRequestContentType(RequestContentType type) { requestContentType = type; }
  bool IsLoggedIn() const { return !zrkToken.empty(); }
  const ResponseResolver& GetResolver() const { return *responseResolver; }
  static std::string GetSDKVersion() { return kSDKVersion; }
  // Server-aligned time in 100-ns ticks, to the second.
  int64_t GetUTCTimeInTicks() const;
  static int64_t WholeSecondsSinceStart();

  // Logging in by hand; refused while autoLogin is set.
  virtual void Init(Environment environment, const std::string& deviceId);
  virtual void Init(Environment environment);
  void Init(LoginInfo info);

  // Written only while logRuntime is on.
  virtual void Log(std::string_view message) const;
  virtual void LogError(std::string_view errorMessage) const;
  virtual void LogWarning(std::string_view errorMessage) const;
  virtual void LogException(const std::exception& exception) const;
  virtual void LogRequestInfo(const RequestInfo& requestInfo, int64_t responseCode) const;

  virtual const IZRKRequestResolver& GetRequestResolver() const = 0;
  virtual std::shared_ptr<const IZRKResponseResolver> GetResponseResolver() = 0;

  // Main-thread request, 5 s timeout. The answer arrives when the frame loop polls the
  // transport; the callbacks then run on the main thread. Either callback may be empty.
  template <typename T>
  void SendRequest(RequestInfo requestInfo, SuccessCallback<T> successCallback, ErrorCallback errorCallback,
                   bool forceAuthen) {
    // Decoded on the transport's thread, so an answer never holds up a frame.
    auto decoded = std::make_shared<ZRKResult<T>>();
    BodyCallback onBody, decode;
    if (successCallback) {
      decode = [decoded, resolver = responseResolver](const std::string& body) {
        *decoded = ZRKSerializer::Deserialize<T>(body, *resolver);
      };
      onBody = [decoded, cb = std::move(successCallback)](const std::string&) { cb(std::move(*decoded)); };
    }
    sendMainThread(std::move(requestInfo), forceAuthen, std::move(onBody), std::move(errorCallback), {},
                   std::move(decode));
  }
  // Background request; the future is ready once its answer was handled (or at once when
  // nothing was sent). requestInfo.callback runs on a worker thread.
  std::shared_future<void> SendRequestAsync(RequestInfo requestInfo);

  // Login (main thread).
  void Login();
  void ProcessLoginInfo(const std::optional<LoginResponse>& loginResponse);
  // Starts the relogin loop that answers a 401 seen by the background sender.
  void IETryRelogin();

  // Events.
  void AddLogRequestToQueue(EventItem eventItem);
  void SendQueue();
  void SendEventBatchMainThread(std::vector<EventItem> batch);
  std::shared_future<void> SendEventBatchBackgroundThread(std::vector<EventItem> batch);
  bool IsAllowSendScore() const;
  void ResetTimeSendScore() { timeSendScore = 0; }

  // Main-thread requests not answered yet (login, update query, ads calls, web-player batches).
  std::size_t RequestsInFlight() const { return inFlight_.size(); }
  // Event batches handed to the network since start (main thread).
  std::size_t BatchesSent() const { return batchesSent_; }

  void onCreate() override;
  void start() override;
  void update() override;
  void physicsUpdate() override;
  void onAppPause(bool pauseStatus) override;
  void onAppQuit() override;
  void onDestroy() override;

 protected:
  using BodyCallback = std::function<void(const std::string& body)>;
  // Set on an object that removed itself at creation: its hooks do nothing.
  bool inert_ = false;

 private:
  // `decode` runs on the transport's thread with a successful answer's body, before onSuccess
  // runs on the main thread; error answers are decoded there too.
  void sendMainThread(RequestInfo requestInfo, bool forceAuthen, BodyCallback onSuccess, ErrorCallback onError,
                      std::function<void()> onFinished, BodyCallback decode = {});
  void finishMainThread(const RequestInfo& requestInfo, const eng::net::WebRequest& request,
                        const BodyCallback& onSuccess, const ErrorCallback& onError,
                        const std::optional<ErrorMessage>& errorAnswer, bool sentToken);
  RequestInfo buildLoginRequest() const;
  int loginBudget() const;
  void scheduleLogin(double delaySeconds);
  void tickRelogin();
  void loadDurationsOnce();
  ZRKSender* sender();
  // Sends the batches one after another from the worker side, in order.
  void sendBatchesInOrder(std::vector<std::vector<EventItem>> batches);

  std::list<eng::net::WebRequest> inFlight_;
  std::vector<double> loginsDue_;  // game-clock times of scheduled Login() calls
  // Counts one more refused token and gives the wait before the login that answers it.
  double backoffForRefusedToken();
  void noteTokenAccepted();
  bool reloginRunning_ = false;
  bool reloginInFlight_ = false;
  bool loginInFlight_ = false;  // at most one login at a time, whichever path sent it
  bool reloginBackoffSet_ = false;
  double reloginNotBefore_ = 0;  // real time
  int refusedTokens_ = 0;
  double reloginNextCheck_ = 0;  // real time
  bool durationsLoaded_ = false;
  std::size_t batchesSent_ = 0;
  // Last member: destroyed first, so no worker outlives the flags above.
  std::unique_ptr<ZRKSender> sender_;
};

}  // namespace calmora
