/*
 * Keeps a map from name to demo builder, filled through registerDemo() and read by buildDemo() and
 * demoNames(), which list the names in sorted order.
 */
#include "engine/runtime/demo_registry.h"

#include "engine/core/log.h"

#include <map>

namespace eng {
namespace {
struct Demo {
  std::string description;
  DemoBuilder builder;
};
// Made on first use, so registering from another file's static initialiser works; std::less<> lets
// find() take a string_view.
std::map<std::string, Demo, std::less<>>& demos() {
  static std::map<std::string, Demo, std::less<>> d;
  return d;
}
}  // namespace

void registerDemo(std::string name, std::string description, DemoBuilder builder) {
  // A name registered again replaces the earlier demo.
  demos()[std::move(name)] = Demo{std::move(description), std::move(builder)};
}

bool buildDemo(std::string_view name, GameObject& root, std::string& error) {
  auto it = demos().find(name);
  if (it == demos().end()) {
    error = "no demo named '" + std::string(name) + "'; known:";
    for (auto& [n, d] : demos()) error += " " + n;
    return false;
  }
  log::info("Demo {}: {}", it->first, it->second.description);
  it->second.builder(root);
  return true;
}

std::vector<std::string> demoNames() {
  std::vector<std::string> out;
  for (auto& [n, d] : demos()) out.push_back(n);
  return out;
}

}  // namespace eng
