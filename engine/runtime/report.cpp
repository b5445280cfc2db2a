/*
 * Builds the report as ordered JSON, then writes it in one go. Providers run inside toJson, in
 * list order, and see the game as it is at that moment.
 */
#include "engine/runtime/report.h"

#include "engine/core/log.h"
#include "engine/runtime/engine.h"
#include "engine/storage/files.h"

#include <nlohmann/json.hpp>

namespace eng {

void Report::addStateProvider(std::string key, Provider provider) {
  // Removing first keeps keys unique, and a replaced provider moves to the end of the list.
  removeStateProvider(key);
  providers_.emplace_back(std::move(key), std::move(provider));
}

void Report::removeStateProvider(const std::string& key) {
  std::erase_if(providers_, [&](const auto& p) { return p.first == key; });
}

std::string Report::toJson(const Engine& engine) const {
  nlohmann::ordered_json j;
  const TimeState& t = engine.context().time();
  j["frames"] = t.frameCount;
  j["gameTime"] = t.time;
  j["realTime"] = engine.clock().realSeconds();
  // Collected before the providers run, so an error logged for a failing provider below is not in
  // this list.
  auto warnings = nlohmann::ordered_json::array();
  for (const auto& line : log::capture().linesAtLeast(log::Level::Warning)) warnings.push_back(line.text);
  j["warnings"] = std::move(warnings);
  auto state = nlohmann::ordered_json::object();
  for (const auto& [key, provider] : providers_) {
    nlohmann::ordered_json value;
    try {
      provider(value);
    } catch (const std::exception& e) {
      log::error("Report: state provider '{}' failed: {}", key, e.what());
      // Drops whatever the provider wrote before it threw; the key stays, as null, and the other
      // providers still run.
      value = nullptr;
    }
    state[key] = std::move(value);
  }
  j["state"] = std::move(state);
  return j.dump(2);
}

bool Report::write(const std::filesystem::path& file, const Engine& engine, std::string& error) const {
  std::string text = toJson(engine) + "\n";
  if (!files::writeAtomic(file, text)) {
    error = "cannot write the report to " + file.string();
    return false;
  }
  return true;
}

}  // namespace eng
