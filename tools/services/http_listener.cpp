#include "tools/services/http_listener.h"

#include "engine/core/log.h"

#include <httplib.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace calmora::services {

namespace {
constexpr const char* kHost = "127.0.0.1";  // never any other interface
constexpr std::size_t kServerThreads = 4;
// How long stop() keeps asking a server to quit before giving up on it.
constexpr auto kStopBound = std::chrono::seconds(10);
}  // namespace

struct HttpListener::Impl {
  Handler handler;
  std::size_t maxBodyBytes;
  std::mutex mutex;  // serialises listen() and stop()
  std::unique_ptr<httplib::Server> server;
  std::thread thread;
  std::shared_ptr<std::atomic<bool>> finished;
  std::atomic<bool> listening{false};

  void serve(const httplib::Request& req, httplib::Response& res) {
    EmulatorRequest r;
    r.method = req.method;
    r.path = req.path;
    r.body = req.body;
    auto q = req.target.find('?');
    if (q != std::string::npos) r.query = req.target.substr(q + 1);
    for (const auto& [k, v] : req.headers) r.headers.emplace_back(k, v);
    EmulatorResponse out = handler(std::move(r));
    res.status = out.status;
    for (const auto& [k, v] : out.headers) res.set_header(k, v);
    res.set_content(out.body, out.contentType);
  }

  std::unique_ptr<httplib::Server> makeServer() {
    auto s = std::make_unique<httplib::Server>();
    auto fn = [this](const httplib::Request& req, httplib::Response& res) { serve(req, res); };
    // Every method on every path comes to us; HEAD arrives through the GET table.
    s->Get(".*", fn);
    s->Post(".*", fn);
    s->Put(".*", fn);
    s->Patch(".*", fn);
    s->Delete(".*", fn);
    s->Options(".*", fn);
    s->set_payload_max_length(maxBodyBytes);
    // One request per connection: nothing idles in keep-alive, so stop() is prompt and a client
    // that reconnects after going offline really reconnects.
    s->set_keep_alive_max_count(1);
    s->set_keep_alive_timeout(1);
    s->set_read_timeout(5);
    s->set_write_timeout(5);
    s->set_tcp_nodelay(true);
    // Address reuse lets the same port be bound again at once when coming back online. No port
    // sharing: another process must not be able to listen beside us.
    s->set_socket_options([](socket_t sock) {
      int yes = 1;
      ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    s->new_task_queue = [] { return new httplib::ThreadPool(kServerThreads); };
    s->set_error_handler([](const httplib::Request&, httplib::Response& res) {
      // Errors raised inside the HTTP library (413, 400) read like ours.
      if (!res.body.empty()) return;
      auto e = EmulatorResponse::error(res.status, res.status == 413 ? "request body too large" : "bad request");
      res.set_content(e.body, e.contentType);
    });
    return s;
  }

  void stopLocked() {
    if (!server) return;
    // stop() is a no-op until the thread has entered its accept loop, so repeat it until the
    // thread says it is out.
    auto end = std::chrono::steady_clock::now() + kStopBound;
    while (!finished->load() && std::chrono::steady_clock::now() < end) {
      server->stop();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (finished->load()) {
      thread.join();
      server.reset();
    } else {
      // Should not happen; leaking beats hanging the game on exit.
      eng::log::error("Services emulator: the server thread did not stop");
      thread.detach();
      (void)server.release();
    }
    listening = false;
  }
};

HttpListener::HttpListener(Handler handler, std::size_t maxBodyBytes) : impl_(std::make_unique<Impl>()) {
  impl_->handler = std::move(handler);
  impl_->maxBodyBytes = maxBodyBytes;
}

HttpListener::~HttpListener() { stop(); }

int HttpListener::listen(int port) {
  std::lock_guard lock(impl_->mutex);
  auto& m = *impl_;
  if (m.server) return port;  // caller tracks the port; listening twice changes nothing
  auto server = m.makeServer();
  int bound = 0;
  if (port == 0) {
    bound = server->bind_to_any_port(kHost);
    if (bound < 0) bound = 0;
  } else if (server->bind_to_port(kHost, port)) {
    bound = port;
  }
  if (bound == 0) {
    eng::log::error("Services emulator: cannot listen on {}:{}", kHost, port);
    return 0;
  }
  // The socket listens from here on: connections wait in the backlog until the thread accepts.
  m.server = std::move(server);
  m.finished = std::make_shared<std::atomic<bool>>(false);
  m.thread = std::thread([s = m.server.get(), done = m.finished] {
    s->listen_after_bind();
    done->store(true);
  });
  m.listening = true;
  return bound;
}

void HttpListener::stop() {
  std::lock_guard lock(impl_->mutex);
  impl_->stopLocked();
}

bool HttpListener::listening() const { return impl_->listening.load(); }

}  // namespace calmora::services
