#pragma once
// One HTTP server socket on 127.0.0.1 and the thread that serves it. Every request goes to one
// handler; routing is ours (EmulatorRoutes), not the HTTP library's. Listening again after stop()
// starts a fresh server on the same port, which is how the emulator goes back online.
#include "tools/services/emulator_message.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace calmora::services {

class HttpListener {
 public:
  using Handler = std::function<EmulatorResponse(EmulatorRequest)>;

  // Bodies over `maxBodyBytes` are refused with 413 before the handler sees them.
  HttpListener(Handler handler, std::size_t maxBodyBytes);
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
