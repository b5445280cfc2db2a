#pragma once
// A request as a client holding the run's token sends it: the emulator's changes need it.
#include "tools/services/services_emulator.h"

#include <string>
#include <string_view>

namespace calmora::services::testing {

inline EmulatorResponse withToken(const ServicesEmulator& emulator, std::string_view method, std::string_view path,
                                  std::string_view body = {}) {
  return emulator.handle(method, path, body, {{ControlAccess::kTokenHeader, emulator.access().token()}});
}

}  // namespace calmora::services::testing
