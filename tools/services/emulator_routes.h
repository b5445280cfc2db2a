#pragma once
// The emulator's route table. Features add their endpoints here; the HTTP listener and the
// socket-free entry point both dispatch through it, so they answer exactly alike.
#include "tools/services/emulator_message.h"

#include <functional>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

namespace calmora::services {

// Runs on a server thread, several at once: handlers guard their own state.
using RouteHandler = std::function<EmulatorResponse(const EmulatorRequest&)>;

// Control routes change what the emulator serves (a document, a switch); the game's own traffic
// and every read are open.
enum class RouteAccess { Open, Control };
// The refusal for a request to a control route, or nothing to let it through.
using AccessCheck = std::function<std::optional<EmulatorResponse>(const EmulatorRequest&)>;

class EmulatorRoutes {
 public:
  // `pattern` is an exact path ("/remote-config") or a prefix ending in "/*" ("/sdk/*") that
  // matches any longer path below it. Exact routes win over prefixes, longer prefixes over shorter.
  // Refuses (false, logged) a malformed pattern or a method and pattern already taken.
  bool add(std::string_view method, std::string_view pattern, RouteHandler handler,
           RouteAccess access = RouteAccess::Open);
  // Asked before every control route's handler; none set lets them all through.
  void setControlCheck(AccessCheck check);

  // 404 for a path no route knows, 405 for a known path without that method. HEAD uses the GET
  // route when there is no HEAD one. A handler that throws answers 500.
  // Sets `request.tail` for a prefix route and leaves the rest as it came, so the caller can
  // still see what was asked without a copy of the body.
  EmulatorResponse dispatch(EmulatorRequest& request) const;
  EmulatorResponse dispatch(EmulatorRequest&& request) const { return dispatch(request); }

  // "GET /remote-config" lines, in the order they were added.
  std::vector<std::string> describe() const;

 private:
  struct Route {
    std::string method;
    std::string path;  // for a prefix route, the prefix with its trailing '/'
    bool prefix = false;
    RouteAccess access = RouteAccess::Open;
    RouteHandler handler;
  };
  // Routes for this path: the exact ones, else those of the longest matching prefix.
  std::vector<const Route*> matching(std::string_view path) const;

  mutable std::shared_mutex mutex_;
  std::vector<Route> routes_;
  AccessCheck controlCheck_;
};

}  // namespace calmora::services
