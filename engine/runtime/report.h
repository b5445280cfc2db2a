#pragma once
// The run report written at exit: frame count, game and real time, warnings from the log, and
// a "state" object filled by providers the game registers.
#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace eng {

class Engine;

class Report {
 public:
  using Provider = std::function<void(nlohmann::ordered_json& value)>;

  // state[key] is whatever the provider writes into `value`. A later provider with the same key
  // replaces the earlier one.
  void addStateProvider(std::string key, Provider provider);
  void removeStateProvider(const std::string& key);

  std::string toJson(const Engine& engine) const;
  // False (with the reason in `error`) when the file cannot be written.
  bool write(const std::filesystem::path& file, const Engine& engine, std::string& error) const;

 private:
  std::vector<std::pair<std::string, Provider>> providers_;
};

}  // namespace eng
