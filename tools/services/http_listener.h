#pragma once
// One HTTP server socket on 127.0.0.1. A reader thread collects each request whole, within a
// deadline however slowly it arrives, and only then hands it to a small pool of workers that run
// the one handler; so slow or silent clients never hold a worker. Routing is ours
// (EmulatorRoutes). One request per connection. Listening again after stop() opens a fresh
// socket on the same port, which is how the emulator goes back online.
#include "tools/services/emulator_message.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

namespace calmora::services {

class HttpListener {
 public:
  using Handler = std::function<EmulatorResponse(EmulatorRequest)>;

  // Bodies over `maxBodyBytes` are refused with 413 before the handler sees them; a request not
  // whole within `requestDeadline` of its connection is answered 408.
  HttpListener(Handler handler, std::size_t maxBodyBytes,
               std::chrono::milliseconds requestDeadline = std::chrono::seconds(5));
  ~HttpListener();
  HttpListener(const HttpListener&) = delete;
  HttpListener& operator=(const HttpListener&) = delete;

  // Listens on 127.0.0.1:`port` (0: any free port) and serves on a background thread. Returns
  // the port, or 0 when it cannot bind. Already listening: returns the current port.
  int listen(int port);
  // Closes the socket, so new connections are refused, and waits for requests in progress.
  void stop();
  bool listening() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace calmora::services
