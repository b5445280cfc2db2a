#pragma once
// Calls into the operating system's platform classes by class and method name. Local handlers
// answer on platforms without such classes (and in tests); a native implementation plugs in as
// the fallback. Main thread only.
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace eng {

using BridgeValue = std::variant<std::monostate, std::string, int, bool>;
using BridgeArgs = std::vector<std::string>;
using BridgeHandler = std::function<BridgeValue(const BridgeArgs& args)>;

struct BridgeCall {
  std::string className, method;
  BridgeArgs args;
};

class PlatformBridge {
 public:
  void registerMethod(std::string className, std::string method, BridgeHandler handler);
  void unregisterClass(std::string_view className);
  // Asked when no local handler matches; returns monostate when it cannot answer either.
  void setFallback(std::function<BridgeValue(const BridgeCall&)> fallback);
  // Sees every call before it is answered.
  void setObserver(std::function<void(const BridgeCall&)> observer);

  // Unanswered calls and handlers that throw are logged and give monostate.
  BridgeValue call(std::string_view className, std::string_view method, const BridgeArgs& args = {});
  // Typed forms: a missing answer or one of another type gives `def` (logged).
  std::string callString(std::string_view className, std::string_view method, const BridgeArgs& args = {},
                         std::string def = {});
  int callInt(std::string_view className, std::string_view method, const BridgeArgs& args = {}, int def = 0);
  bool callBool(std::string_view className, std::string_view method, const BridgeArgs& args = {},
                bool def = false);

 private:
  template <typename T>
  T typed(std::string_view className, std::string_view method, const BridgeArgs& args, T def);

  std::map<std::pair<std::string, std::string>, BridgeHandler, std::less<>> handlers_;
  std::function<BridgeValue(const BridgeCall&)> fallback_;
  std::function<void(const BridgeCall&)> observer_;
};

}  // namespace eng
