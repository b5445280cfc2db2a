#pragma once
// The answer of the app-update query.
#include <string>

namespace calmora {

struct UpdateInfo {
  static constexpr const char* kTypeName = "calmora::UpdateInfo";
  int forceUpdate = 0;  // non-zero: the game should force the update
  std::string version;
  std::string message;
  std::string link;
};

}  // namespace calmora
