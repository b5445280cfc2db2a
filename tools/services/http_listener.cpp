#include "tools/services/http_listener.h"

#include "engine/core/log.h"
#include "tools/services/emulator_message.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace calmora::services {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kWriteTimeout = std::chrono::seconds(5);
constexpr std::size_t kMaxHeaderBytes = 16u << 10;
// Requests being read; past this the oldest is dropped, so a crowd of slow clients cannot keep
// a new one out.
constexpr std::size_t kMaxPendingConnections = 128;
// Handlers run on these only once their request is complete, so slow clients never hold one.
constexpr std::size_t kWorkers = 4;
// Complete requests waiting for a worker; more are answered 503 at once.
constexpr std::size_t kMaxQueuedRequests = 256;

struct Connection {
  int fd = -1;
  Clock::time_point deadline;
  std::string in;
  bool continued = false;  // "100 Continue" sent to a client that waits for it
};

struct Job {
  int fd = -1;
  EmulatorRequest request;
  bool head = false;
};

std::string_view reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    case 507: return "Insufficient Storage";
    default: return status < 400 ? "OK" : "Error";
  }
}

bool sendAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::string statusAndHeaders(const EmulatorResponse& r) {
  std::string out = "HTTP/1.1 " + std::to_string(r.status) + " " + std::string(reason(r.status)) + "\r\n";
  out += "Content-Type: " + r.contentType + "\r\n";
  for (const auto& [k, v] : r.headers) out += k + ": " + v + "\r\n";
  return out;
}

void writeResponse(int fd, const EmulatorResponse& r, bool head) {
  // Blocking with a bound: a client that never reads cannot hold a worker for good.
  int flags = ::fcntl(fd, F_GETFL);
  ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  timeval tv{static_cast<time_t>(kWriteTimeout.count()), 0};
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
  std::string out = statusAndHeaders(r);
  out += "Content-Length: " + std::to_string(r.body.size()) + "\r\n";
  out += "Connection: close\r\n\r\n";
  if (!head) out += r.body;
  sendAll(fd, out);
  ::shutdown(fd, SHUT_WR);
}

// An open-ended answer: no length, the body runs until the stream closes the socket.
void handOver(int fd, const EmulatorResponse& r) {
  std::string head = statusAndHeaders(r);
  head += "Cache-Control: no-store\r\n\r\n";
  head += r.body;
  r.stream->adopt(fd, std::move(head));
}

void refuse(int fd, int status, std::string_view why) {
  writeResponse(fd, EmulatorResponse::error(status, why), false);
  ::close(fd);
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string percentDecoded(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    int hi = 0, lo = 0;
    if (s[i] == '%' && i + 2 < s.size() && (hi = hexValue(s[i + 1])) >= 0 && (lo = hexValue(s[i + 2])) >= 0) {
      out.push_back(static_cast<char>(hi * 16 + lo));
      i += 2;
    } else {
      out.push_back(s[i]);
    }
  }
  return out;
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}


}  // namespace

struct HttpListener::Impl {
  Handler handler;
  std::size_t maxBodyBytes = 0;
  // A request must arrive whole within this time, however slowly its bytes trickle in: a client
  // that sends its headers a byte at a time holds nothing for longer.
  std::chrono::milliseconds requestDeadline{5000};

  std::mutex control;  // serialises listen() and stop()
  int listenFd = -1;
  int wake[2] = {-1, -1};
  std::thread reader;
  std::vector<std::thread> workers;
  std::atomic<bool> stopping{false};
  std::atomic<bool> listening{false};

  std::mutex queueMutex;
  std::condition_variable queueReady;
  std::deque<Job> queue;

  enum class Parse { NeedMore, Ready, Done };

  // Ready: `job` holds the whole request. Done: the connection was answered (an error) and closed.
  Parse parse(Connection& c, Job& job) {
    std::size_t end = c.in.find("\r\n\r\n");
    if (end == std::string::npos) {
      if (c.in.size() > kMaxHeaderBytes) {
        refuse(c.fd, 431, "request headers too large");
        return Parse::Done;
      }
      return Parse::NeedMore;
    }
    std::string_view head(c.in.data(), end);
    std::size_t lineEnd = head.find("\r\n");
    std::string_view line = head.substr(0, lineEnd);
    std::size_t sp1 = line.find(' '), sp2 = sp1 == std::string_view::npos ? sp1 : line.find(' ', sp1 + 1);
    if (sp2 == std::string_view::npos || !line.substr(sp2 + 1).starts_with("HTTP/1.")) {
      refuse(c.fd, 400, "bad request");
      return Parse::Done;
    }
    job.request.method = std::string(line.substr(0, sp1));
    std::string_view target = line.substr(sp1 + 1, sp2 - sp1 - 1);
    std::size_t q = target.find('?');
    job.request.path = percentDecoded(target.substr(0, q));
    if (q != std::string_view::npos) job.request.query = std::string(target.substr(q + 1));
    std::size_t length = 0;
    bool chunked = false, expectsContinue = false;
    for (std::size_t at = lineEnd; at != std::string_view::npos && at < head.size();) {
      std::size_t next = head.find("\r\n", at + 2);
      std::string_view h = head.substr(at + 2, next == std::string_view::npos ? std::string_view::npos : next - at - 2);
      at = next;
      std::size_t colon = h.find(':');
      if (colon == std::string_view::npos) continue;
      std::string_view name = trimmed(h.substr(0, colon)), value = trimmed(h.substr(colon + 1));
      if (equalsIgnoreCase(name, "Content-Length")) {
        length = 0;
        for (char d : value) {
          if (d < '0' || d > '9' || length > maxBodyBytes) {
            length = maxBodyBytes + 1;
            break;
          }
          length = length * 10 + static_cast<std::size_t>(d - '0');
        }
      } else if (equalsIgnoreCase(name, "Transfer-Encoding")) {
        chunked = true;
      } else if (equalsIgnoreCase(name, "Expect") && equalsIgnoreCase(value, "100-continue")) {
        expectsContinue = true;
      }
      job.request.headers.emplace_back(std::string(name), std::string(value));
    }
    if (chunked) {
      refuse(c.fd, 411, "a body needs a Content-Length");
      return Parse::Done;
    }
    if (length > maxBodyBytes) {
      refuse(c.fd, 413, "request body too large");
      return Parse::Done;
    }
    std::size_t bodyStart = end + 4;
    if (c.in.size() < bodyStart + length) {
      if (expectsContinue && !c.continued) {
        c.continued = true;
        ::send(c.fd, "HTTP/1.1 100 Continue\r\n\r\n", 25, MSG_NOSIGNAL);
      }
      job.request = EmulatorRequest{};  // parsed again once the body is in
      return Parse::NeedMore;
    }
    job.request.body = c.in.substr(bodyStart, length);
    job.head = job.request.method == "HEAD";  // the routes answer it as GET; no body goes out
    job.fd = c.fd;
    return Parse::Ready;
  }

  void enqueue(Job job) {
    {
      std::lock_guard lock(queueMutex);
      if (queue.size() < kMaxQueuedRequests) {
        queue.push_back(std::move(job));
        job.fd = -1;
      }
    }
    if (job.fd >= 0) {
      refuse(job.fd, 503, "too many requests at once");
      return;
    }
    queueReady.notify_one();
  }

  void readLoop() {
    std::vector<Connection> conns;
    std::vector<pollfd> fds;
    while (!stopping) {
      fds.clear();
      fds.push_back({listenFd, POLLIN, 0});
      fds.push_back({wake[0], POLLIN, 0});
      for (const auto& c : conns) fds.push_back({c.fd, POLLIN, 0});
      auto now = Clock::now();
      int timeoutMs = 1000;
      for (const auto& c : conns)
        timeoutMs = std::min<int>(timeoutMs, static_cast<int>(std::max<long long>(
                                                 0, std::chrono::duration_cast<std::chrono::milliseconds>(c.deadline - now).count() + 1)));
      if (::poll(fds.data(), fds.size(), timeoutMs) < 0 && errno != EINTR) break;
      if (stopping) break;
      now = Clock::now();
      // Bytes first, for the connections polled this round (new ones join the next round).
      std::vector<Connection> still;
      for (std::size_t i = 0; i < conns.size(); ++i) {
        Connection& c = conns[i];
        short ev = fds[i + 2].revents;
        bool closed = false;
        if (ev & (POLLIN | POLLHUP | POLLERR)) {
          char buf[16 * 1024];
          ssize_t n = ::recv(c.fd, buf, sizeof buf, 0);
          if (n > 0) {
            c.in.append(buf, static_cast<std::size_t>(n));
          } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
            ::close(c.fd);
            closed = true;
          }
        }
        if (closed) continue;
        Job job;
        Parse p = parse(c, job);
        if (p == Parse::Ready) {
          enqueue(std::move(job));
          continue;
        }
        if (p == Parse::Done) continue;
        if (now >= c.deadline) {
          refuse(c.fd, 408, "the request did not arrive in time");
          continue;
        }
        still.push_back(std::move(c));
      }
      conns.swap(still);
      if (fds[1].revents & POLLIN) {
        char drain[64];
        while (::read(wake[0], drain, sizeof drain) > 0) {
        }
      }
      if (fds[0].revents & POLLIN) {
        for (;;) {
          int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
          if (fd < 0) break;
          int one = 1;
          ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
          if (conns.size() >= kMaxPendingConnections) {
            ::close(conns.front().fd);
            conns.erase(conns.begin());
          }
          conns.push_back({fd, Clock::now() + requestDeadline, {}});
        }
      }
    }
    for (auto& c : conns) ::close(c.fd);
  }

  void workLoop() {
    for (;;) {
      Job job;
      {
        std::unique_lock lock(queueMutex);
        queueReady.wait(lock, [&] { return stopping || !queue.empty(); });
        if (queue.empty()) return;  // stopping, nothing left
        job = std::move(queue.front());
        queue.pop_front();
      }
      EmulatorResponse out;
      try {
        out = handler(std::move(job.request));
      } catch (const std::exception& e) {
        eng::log::error("Services emulator: a handler threw: {}", e.what());
        out = EmulatorResponse::error(500, "internal error");
      }
      if (out.stream && !job.head) {
        handOver(job.fd, out);
        continue;
      }
      writeResponse(job.fd, out, job.head);
      ::close(job.fd);
    }
  }

  void stopLocked() {
    if (listenFd < 0) return;
    stopping = true;
    char one = 1;
    (void)!::write(wake[1], &one, 1);
    reader.join();
    ::close(listenFd);
    listenFd = -1;
    queueReady.notify_all();
    // Requests already read are answered; the workers leave once the queue is empty.
    for (auto& w : workers) w.join();
    workers.clear();
    ::close(wake[0]);
    ::close(wake[1]);
    wake[0] = wake[1] = -1;
    listening = false;
  }
};

HttpListener::HttpListener(Handler handler, std::size_t maxBodyBytes, std::chrono::milliseconds requestDeadline)
    : impl_(std::make_unique<Impl>()) {
  impl_->handler = std::move(handler);
  impl_->maxBodyBytes = maxBodyBytes;
  impl_->requestDeadline = requestDeadline;
}

HttpListener::~HttpListener() { stop(); }

int HttpListener::listen(int port) {
  std::lock_guard lock(impl_->control);
  auto& m = *impl_;
  if (m.listenFd >= 0) return port;  // caller tracks the port; listening twice changes nothing
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return 0;
  // Address reuse lets the same port be bound again at once when coming back online. No port
  // sharing: another process must not be able to listen beside us.
  int yes = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);  // never any other interface
  addr.sin_port = htons(static_cast<std::uint16_t>(port));
  socklen_t len = sizeof addr;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 128) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0 || ::pipe2(m.wake, O_NONBLOCK | O_CLOEXEC) != 0) {
    eng::log::error("Services emulator: cannot listen on 127.0.0.1:{}", port);
    ::close(fd);
    return 0;
  }
  m.listenFd = fd;
  m.stopping = false;
  m.reader = std::thread([&m] { m.readLoop(); });
  for (std::size_t i = 0; i < kWorkers; ++i) m.workers.emplace_back([&m] { m.workLoop(); });
  m.listening = true;
  return ntohs(addr.sin_port);
}

void HttpListener::stop() {
  std::lock_guard lock(impl_->control);
  impl_->stopLocked();
}

bool HttpListener::listening() const { return impl_->listening.load(); }

}  // namespace calmora::services
