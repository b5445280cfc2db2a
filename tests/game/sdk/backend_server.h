#pragma once
// A small SDK backend on 127.0.0.1: records every request and answers as the test scripts.
#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace calmora::testing {

struct Seen {
  std::string method, path, body, contentType, authorization;
  bool hasAuthorization = false;
};

struct Answer {
  int status = 200;
  std::string body;
};

class BackendServer {
 public:
  BackendServer() {
    server_.Post("/api/auth/login", [this](const httplib::Request& q, httplib::Response& r) {
      record(q);
      std::lock_guard lock(mutex_);
      ++logins_;
      reply(r, loginAnswer ? loginAnswer(logins_) : Answer{200, tokenBody("tok-" + std::to_string(logins_))});
    });
    auto routed = [this](const httplib::Request& q, httplib::Response& r) {
      record(q);
      std::lock_guard lock(mutex_);
      auto it = answers_.find(q.path);
      reply(r, it == answers_.end() ? Answer{200, ""} : it->second);
    };
    for (const char* path : {"/api/analytic/log/eventbatch", "/api/app/getUpdate", "/api/ads/action", "/fail"})
      server_.Post(path, routed);
    server_.Get("/api/ads", routed);
    server_.set_tcp_nodelay(true);
    // Background batches arrive on many connections at once; an idle kept-alive connection
    // would hold a server thread for seconds.
    server_.set_keep_alive_max_count(1);
    server_.new_task_queue = [] { return new httplib::ThreadPool(16); };
    server_.set_socket_options([this](socket_t fd) {
      httplib::default_socket_options(fd);
      listenFd_ = fd;
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    // Batches open many connections at once. The library listens with a backlog of 5; connects
    // beyond it are dropped and the client resends them only after seconds.
    if (listenFd_ >= 0) ::listen(listenFd_, 512);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() before the loop runs would be lost and the join would hang.
    waitFor([this] { return server_.is_running(); });
  }
  ~BackendServer() {
    server_.stop();
    thread_.join();
  }

  std::string origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

  static std::string tokenBody(const std::string& token, const std::string& extra = "") {
    return "{\"accessToken\":\"" + token + "\",\"utcTime\":638000000000000000,\"userId\":\"user-7\"" + extra + "}";
  }

  // Answer for the n-th login (1-based); by default a fresh token each time.
  void setLoginAnswer(std::function<Answer(int n)> f) {
    std::lock_guard lock(mutex_);
    loginAnswer = std::move(f);
  }
  void setAnswer(const std::string& path, Answer a) {
    std::lock_guard lock(mutex_);
    answers_[path] = std::move(a);
  }

  std::vector<Seen> seen(const std::string& path = "") const {
    std::lock_guard lock(mutex_);
    std::vector<Seen> out;
    for (const auto& s : seen_)
      if (path.empty() || s.path == path) out.push_back(s);
    return out;
  }
  std::size_t count(const std::string& path) const { return seen(path).size(); }

  // Real-time wait for background sends; the bound only keeps a broken build from hanging.
  bool waitFor(const std::function<bool()>& pred, double seconds = 10) const {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!pred()) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

 private:
  void record(const httplib::Request& q) {
    std::lock_guard lock(mutex_);
    seen_.push_back({q.method, q.path, q.body, q.get_header_value("Content-Type"),
                     q.get_header_value("Authorization"), q.has_header("Authorization")});
  }
  static void reply(httplib::Response& r, const Answer& a) {
    r.status = a.status;
    if (!a.body.empty()) r.set_content(a.body, "application/json");
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  int listenFd_ = -1;
  mutable std::mutex mutex_;
  std::vector<Seen> seen_;
  std::map<std::string, Answer> answers_;
  std::function<Answer(int)> loginAnswer;
  int logins_ = 0;
};

}  // namespace calmora::testing
