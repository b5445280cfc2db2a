#pragma once
// Where the app keeps its data between launches.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace eng {

struct DataFolderOptions {
  std::string appName;                 // folder name under the user's data directory
  std::filesystem::path explicitDir;   // from the command line; wins when set
  std::string envVar;                  // name of an override variable; empty to skip
  std::filesystem::path overrideDir;   // from a configuration override
  // Environment lookup; tests pass their own. Defaults to the process environment.
  std::function<std::optional<std::string>(const std::string&)> getEnv;
};

class PersistentPath {
 public:
  // Picks the folder (explicit, then env override, then configured override, then
  // $XDG_DATA_HOME/<app> or ~/.local/share/<app>) and creates it. Empty on failure (logged).
  static std::filesystem::path resolve(const DataFolderOptions& options);

  // Process-wide folder used by settings and game files; empty until set.
  static void set(std::filesystem::path dir);
  static const std::filesystem::path& get();
};

}  // namespace eng
