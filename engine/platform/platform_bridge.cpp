/*
 * Routes a call, named by class and method, to its registered handler or, without one, to the
 * fallback. The typed forms go through call() and turn its variant into a plain value or the
 * caller's default. The observer is told first, so it also sees calls that nobody answers.
 */
#include "engine/platform/platform_bridge.h"

#include "engine/core/log.h"

namespace eng {

void PlatformBridge::registerMethod(std::string className, std::string method, BridgeHandler handler) {
  // Registering the same class and method again replaces the earlier handler.
  handlers_[{std::move(className), std::move(method)}] = std::move(handler);
}

void PlatformBridge::unregisterClass(std::string_view className) {
  std::erase_if(handlers_, [&](const auto& kv) { return kv.first.first == className; });
}

void PlatformBridge::setFallback(std::function<BridgeValue(const BridgeCall&)> fallback) {
  fallback_ = std::move(fallback);
}

void PlatformBridge::setObserver(std::function<void(const BridgeCall&)> observer) { observer_ = std::move(observer); }

BridgeValue PlatformBridge::call(std::string_view className, std::string_view method, const BridgeArgs& args) {
  BridgeCall c{std::string(className), std::string(method), args};
  if (observer_) observer_(c);
  try {
    auto it = handlers_.find(std::make_pair(c.className, c.method));
    // A handler's answer is final: even monostate is returned as it is, without asking the
    // fallback.
    if (it != handlers_.end()) return it->second(args);
    if (fallback_) {
      BridgeValue v = fallback_(c);
      // Monostate here means the fallback has no answer, so control goes on to the warning below.
      if (!std::holds_alternative<std::monostate>(v)) return v;
    }
  } catch (const std::exception& e) {
    log::error("Platform call {}.{} threw: {}", className, method, e.what());
    return {};
  }
  log::warn("Platform call {}.{} is not available here", className, method);
  return {};
}

// Used only by the three wrappers below, which is why the definition can stay out of the header.
template <typename T>
T PlatformBridge::typed(std::string_view className, std::string_view method, const BridgeArgs& args, T def) {
  BridgeValue v = call(className, method, args);
  // Types must match exactly: if a handler returns true, callInt logs a warning and gives def.
  if (auto* p = std::get_if<T>(&v)) return *p;
  if (!std::holds_alternative<std::monostate>(v))
    log::warn("Platform call {}.{} answered with an unexpected type", className, method);
  return def;
}

std::string PlatformBridge::callString(std::string_view className, std::string_view method, const BridgeArgs& args,
                                       std::string def) {
  return typed<std::string>(className, method, args, std::move(def));
}

int PlatformBridge::callInt(std::string_view className, std::string_view method, const BridgeArgs& args, int def) {
  return typed<int>(className, method, args, def);
}

bool PlatformBridge::callBool(std::string_view className, std::string_view method, const BridgeArgs& args,
                              bool def) {
  return typed<bool>(className, method, args, def);
}

}  // namespace eng
