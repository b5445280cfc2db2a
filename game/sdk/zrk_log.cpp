/*
 * Passes messages to the engine log and formats the line for a request. Each message is an
 * argument of a fixed "{}" format, so braces inside it are printed as they stand.
 */
#include "game/sdk/zrk_log.h"

#include "engine/core/log.h"

namespace calmora::ZRKLog {

void Info(std::string_view message) { eng::log::info("{}", message); }
void Warning(std::string_view message) { eng::log::warn("{}", message); }
void Error(std::string_view message) { eng::log::error("{}", message); }
void Exception(const std::exception& e) { eng::log::error("{}", e.what()); }

std::string MaskDeviceId(std::string body) {
  static constexpr std::string_view kMember = "\"deviceId\":\"";
  for (std::size_t at = body.find(kMember); at != std::string::npos; at = body.find(kMember, at)) {
    std::size_t start = at + kMember.size();
    // A backslash moves the scan two bytes on, so an escaped quote does not end the value.
    std::size_t end = start;
    while (end < body.size() && body[end] != '"') end += body[end] == '\\' ? 2 : 1;
    // A body cut off right after a backslash takes end one past the size.
    if (end > body.size()) end = body.size();
    body.replace(start, end - start, "<redacted>");
    // The search resumes at the inserted text, which does not contain the member name, so the loop
    // moves forward.
    at = start;
  }
  return body;
}

std::string RequestLine(const RequestInfo& requestInfo, int64_t responseCode) {
  return fmt::format("{}: {} send {} bytes \n{}", requestInfo.uri, responseCode, requestInfo.bodyRaw.size(),
                     MaskDeviceId(requestInfo.GetDataString()));
}

}  // namespace calmora::ZRKLog
