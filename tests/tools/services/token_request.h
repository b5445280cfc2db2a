#pragma once
// A request as a client holding the run's token sends it: the emulator's changes need it.
#include "tools/services/services_emulator.h"

#include <string>
#include <string_view>

namespace calmora::services::testing {

inline EmulatorResponse withToken(const ServicesEmulator& emulator, std::string_view method, std::string_view path,
                                  std::string_view body = {}) {
  EmulatorRequest r;
  r.method = std::string(method);
  auto q = path.find('?');
  r.path = std::string(path.substr(0, q));
  if (q != std::string_view::npos) r.query = std::string(path.substr(q + 1));
  r.body = std::string(body);
  r.headers.emplace_back(ControlAccess::kTokenHeader, emulator.access().token());
  return emulator.handle(std::move(r));
}

}  // namespace calmora::services::testing
