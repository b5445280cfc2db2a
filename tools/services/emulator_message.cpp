/*
 * Helpers for the plain request and response types: header lookup without regard to case, and
 * factories that fill in status, body and content type. Errors go through json(), so they carry
 * the default JSON content type.
 */
#include "tools/services/emulator_message.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace calmora::services {

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  // Sizes are compared first because std::equal reads b for as long as a lasts. The unsigned char
  // parameters matter: tolower is undefined for negative values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

std::string EmulatorRequest::header(std::string_view name) const {
  for (const auto& [k, v] : headers)
    if (equalsIgnoreCase(k, name)) return v;
  return {};
}

EmulatorResponse EmulatorResponse::json(std::string body, int status) {
  EmulatorResponse r;
  r.status = status;
  r.body = std::move(body);
  return r;
}

EmulatorResponse EmulatorResponse::text(std::string body, int status) {
  EmulatorResponse r;
  r.status = status;
  r.body = std::move(body);
  r.contentType = "text/plain";
  return r;
}

EmulatorResponse EmulatorResponse::error(int status, std::string_view message) {
  nlohmann::json j;
  // Building the object through the library escapes quotes and control characters in the message.
  j["error"] = message;
  // Messages may quote what a client sent; never fail on bytes that are not UTF-8.
  return json(j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), status);
}

}  // namespace calmora::services
