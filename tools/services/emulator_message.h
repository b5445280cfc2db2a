#pragma once
// What a route handler sees and answers. Plain types, so handlers and tests need no HTTP library.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace calmora::services {

struct EmulatorRequest {
  std::string method;  // upper case, as sent ("HEAD" included)
  std::string path;    // decoded, without the query
  std::string query;   // raw text after '?', may be empty
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  std::string tail;  // for a prefix route "/a/*": what follows "/a/"; empty for exact routes

  // First header of that name, compared without case; empty when absent.
  std::string header(std::string_view name) const;
};

struct EmulatorResponse {
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
  std::vector<std::pair<std::string, std::string>> headers;

  static EmulatorResponse json(std::string body, int status = 200);
  static EmulatorResponse text(std::string body, int status = 200);
  // {"error": message}, so every refusal reads the same way.
  static EmulatorResponse error(int status, std::string_view message);
};

}  // namespace calmora::services
