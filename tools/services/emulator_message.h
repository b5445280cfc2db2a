#pragma once
// What a route handler sees and answers. Plain types, so handlers and tests need no HTTP library.
#include <memory>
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

// A response that stays open (server-sent events). The listener writes the status line and
// headers, then hands the socket over; from then on the stream owns it, writes to it as things
// happen and closes it.
class ResponseStream {
 public:
  virtual ~ResponseStream() = default;
  // `head` is everything to send first: status line, headers and the response's body.
  virtual void adopt(int fd, std::string head) = 0;
};

// ASCII letters compared without case, as HTTP header names are.
bool equalsIgnoreCase(std::string_view a, std::string_view b);

struct EmulatorResponse {
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
  std::vector<std::pair<std::string, std::string>> headers;
  // Set: the connection stays open and is handed to it (a socket-free caller just sees `body`).
  std::shared_ptr<ResponseStream> stream;

  static EmulatorResponse json(std::string body, int status = 200);
  static EmulatorResponse text(std::string body, int status = 200);
  // {"error": message}, so every refusal reads the same way.
  static EmulatorResponse error(int status, std::string_view message);
};

}  // namespace calmora::services
