#pragma once
// A real HTTP server on 127.0.0.1 with a few routes, for transport tests.
#include <httplib.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace testnet {

// What the server saw of the last recorded request. A header that was not sent is left as an empty
// string, which is how tests check for its absence.
struct Seen {
  std::string method, body, contentType, authorization, contentLength, custom;
};

class LocalServer {
 public:
  LocalServer() {
    auto record = [this](const httplib::Request& req) {
      std::lock_guard lock(mutex_);
      last_ = {req.method, req.body, req.get_header_value("Content-Type"), req.get_header_value("Authorization"),
               req.get_header_value("Content-Length"), req.get_header_value("X-Custom")};
    };
    server_.Get("/hello", [record](const httplib::Request& req, httplib::Response& res) {
      record(req);
      res.set_header("X-Test", "yes");
      res.set_content("hello", "text/plain");
    });
    auto echo = [record](const httplib::Request& req, httplib::Response& res) {
      record(req);
      res.status = 201;
      res.set_content(req.method + ":" + req.body, "text/plain");
    };
    server_.Post("/echo", echo);
    server_.Put("/echo", echo);
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content(R"({"ErrorMessage":"no such thing"})", "application/json");
    });
    server_.Get("/boom", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("server fell over", "text/plain");
    });
    server_.Get("/redir", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(mutex_);
      release_.wait_for(lock, std::chrono::seconds(10), [this] { return stopping_; });
      res.set_content("late", "text/plain");
    });
    // Headers at once, then a byte every 50 ms: a per-read timeout would never fire here.
    server_.Get("/trickle", [this](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
        for (int i = 0; i < 200 && !stoppingFlag_; ++i) {
          if (!sink.write("x", 1)) return false;
          std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        sink.done();
        return true;
      });
    });
    // 8 MB announced up front, or 128 MB streamed without a length, counting what it got to send.
    server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(8u << 20, 'b'), "text/plain");
    });
    server_.Get("/big-stream", [this](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
        const std::string chunk(64u << 10, 's');
        for (int i = 0; i < 2048 && !stoppingFlag_; ++i) {
          if (!sink.write(chunk.data(), chunk.size())) return false;
          streamed_ += chunk.size();
        }
        sink.done();
        return true;
      });
    });
    server_.set_tcp_nodelay(true);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop() that comes before the listening loop has started is lost and the join below
    // would wait for ever, so the server is only handed out once it runs.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  // The order matters. The flag is set under the mutex so that a handler about to wait cannot miss
  // the wake-up, and handlers are released before stop and join, which would otherwise have to sit
  // out their 10 s.
  ~LocalServer() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    stoppingFlag_ = true;
    release_.notify_all();
    server_.stop();
    thread_.join();
  }

  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  std::size_t streamed() const { return streamed_; }
  Seen last() {
    std::lock_guard lock(mutex_);
    return last_;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable release_;
  bool stopping_ = false;
  std::atomic<bool> stoppingFlag_{false};
  std::atomic<std::size_t> streamed_{0};
  Seen last_;
};

// A port on 127.0.0.1 that nothing listens on.
inline int closedPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  // The port stays 0, which asks the system to choose a free one; getsockname then reports which
  // it was, in network byte order.
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);  // bound but never listening, then closed: connecting is refused
  return ntohs(addr.sin_port);
}

}  // namespace testnet
