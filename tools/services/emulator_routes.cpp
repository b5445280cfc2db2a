/*
 * Keeps a table of routes and picks one for each request. A request passes through path matching,
 * method choice, the access check for control routes, and then the handler. Registration takes the
 * mutex exclusively; dispatch shares it just long enough to copy out what it needs, so handlers
 * run unlocked.
 */
#include "tools/services/emulator_routes.h"

#include "engine/core/log.h"

#include <exception>
#include <mutex>

namespace calmora::services {

namespace {
bool validMethod(std::string_view m) {
  for (std::string_view known : {"GET", "HEAD", "POST", "PUT", "PATCH", "DELETE", "OPTIONS"})
    if (m == known) return true;
  return false;
}
}  // namespace

bool EmulatorRoutes::add(std::string_view method, std::string_view pattern, RouteHandler handler,
                         RouteAccess access) {
  Route r;
  r.access = access;
  r.method = std::string(method);
  r.prefix = pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == "/*";
  r.path = std::string(r.prefix ? pattern.substr(0, pattern.size() - 1) : pattern);
  r.handler = std::move(handler);
  bool wellFormed = validMethod(method) && !r.path.empty() && r.path.front() == '/' && r.handler &&
                    r.path.find('*') == std::string::npos;
  if (!wellFormed) {
    eng::log::error("Services emulator: refused route {} {}", method, pattern);
    return false;
  }
  std::unique_lock lock(mutex_);
  for (const auto& existing : routes_) {
    if (existing.method == r.method && existing.path == r.path && existing.prefix == r.prefix) {
      eng::log::error("Services emulator: route {} {} is already taken", method, pattern);
      return false;
    }
  }
  routes_.push_back(std::move(r));
  return true;
}

void EmulatorRoutes::setControlCheck(AccessCheck check) {
  std::unique_lock lock(mutex_);
  controlCheck_ = std::move(check);
}

// The pointers lead into routes_, which a later add may reallocate, so the caller must hold the
// lock for as long as it uses them.
std::vector<const EmulatorRoutes::Route*> EmulatorRoutes::matching(std::string_view path) const {
  std::vector<const Route*> exact, prefixed;
  std::size_t longest = 0;
  for (const auto& r : routes_) {
    if (!r.prefix) {
      if (r.path == path) exact.push_back(&r);
    } else if (path.size() > r.path.size() && path.substr(0, r.path.size()) == r.path) {
      if (r.path.size() > longest) {
        longest = r.path.size();
        prefixed.clear();
      }
      if (r.path.size() == longest) prefixed.push_back(&r);
    }
  }
  // An exact path hides prefix routes even when its methods do not fit, so the caller gets 405 and
  // not a prefix handler.
  return exact.empty() ? prefixed : exact;
}

EmulatorResponse EmulatorRoutes::dispatch(EmulatorRequest& request) const {
  RouteHandler handler;
  AccessCheck check;
  std::string allowed;
  {
    std::shared_lock lock(mutex_);
    auto candidates = matching(request.path);
    if (candidates.empty()) return EmulatorResponse::error(404, "no such endpoint");
    const Route* chosen = nullptr;
    const Route* get = nullptr;
    for (const Route* r : candidates) {
      if (r->method == request.method) chosen = r;
      if (r->method == "GET") get = r;
      allowed += (allowed.empty() ? "" : ", ") + r->method;
    }
    // A HEAD route of its own comes first; otherwise GET stands in, along with its access rule.
    if (!chosen && request.method == "HEAD") chosen = get;
    if (chosen) {
      // Handler and check are copied, not pointed to, because they are called after the lock is
      // gone.
      handler = chosen->handler;
      if (chosen->access == RouteAccess::Control) check = controlCheck_;
      if (chosen->prefix) request.tail = request.path.substr(chosen->path.size());
    }
  }
  // The path is known but not under this method; Allow lists those that are, for example "PUT,
  // DELETE".
  if (!handler) {
    auto r = EmulatorResponse::error(405, "method not allowed here");
    r.headers.emplace_back("Allow", allowed);
    return r;
  }
  if (check)
    if (auto refused = check(request)) return *refused;
  // The handler runs outside the lock, so it may add routes or take its time.
  EmulatorResponse response;
  // An exception from a handler ends as a 500 here. Its text goes to the log, not to the client.
  try {
    response = handler(request);
  } catch (const std::exception& e) {
    eng::log::error("Services emulator: {} {} failed: {}", request.method, request.path, e.what());
    response = EmulatorResponse::error(500, "internal error");
  } catch (...) {
    response = EmulatorResponse::error(500, "internal error");
  }
  // Covers HEAD requests served by a GET handler, which builds a body that HEAD must not carry.
  if (request.method == "HEAD") response.body.clear();
  return response;
}

std::vector<std::string> EmulatorRoutes::describe() const {
  std::shared_lock lock(mutex_);
  std::vector<std::string> out;
  out.reserve(routes_.size());
  // Puts back the star that add() removed, so the line reads like the registered pattern.
  for (const auto& r : routes_) out.push_back(r.method + " " + r.path + (r.prefix ? "*" : ""));
  return out;
}

}  // namespace calmora::services
