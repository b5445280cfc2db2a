/*
 * Turns transport outcomes into fixed texts, holds the process-wide default transport pointer and
 * contains exceptions thrown by completions. The texts are string literals chosen by switch, so
 * the returned views stay valid for the whole run. statusLine() builds on reasonPhrase(), which
 * keeps a status error independent of the server's own wording.
 */
#include "engine/net/transport.h"

#include "engine/core/log.h"

#include <spdlog/fmt/fmt.h>

#include <atomic>

namespace eng::net {
namespace {
// Atomic, so one thread can read the pointer while another replaces it. That covers only the
// pointer; the transport's lifetime stays with whoever set it.
std::atomic<ITransport*> defaultSlot{nullptr};
}

std::string_view errorText(TransportError error) {
  switch (error) {
    case TransportError::None: return "";
    case TransportError::CannotConnect: return "Cannot connect to destination host";
    case TransportError::CannotResolve: return "Cannot resolve destination host";
    case TransportError::Timeout: return "Request timeout";
    case TransportError::Tls: return "Unable to complete SSL connection";
    case TransportError::TooManyRedirects: return "Redirect limit exceeded";
    case TransportError::TooLarge: return "Response too large";
    // Leaves the switch to share the fallback with values outside the enum. Without a default
    // label, compilers can still warn about an enumerator that is not listed.
    case TransportError::Other: break;
  }
  return "Generic/unknown HTTP error";
}

std::string_view reasonPhrase(int status) {
  switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 413: return "Payload Too Large";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "Unknown";
  }
}

// A status missing from the table still gives a full line: 418 becomes "HTTP/1.1 418 Unknown".
std::string statusLine(int status) { return fmt::format("HTTP/1.1 {} {}", status, reasonPhrase(status)); }

ITransport* defaultTransport() { return defaultSlot.load(); }
void setDefaultTransport(ITransport* transport) { defaultSlot.store(transport); }

// An empty `done` ends up here too: calling it throws std::bad_function_call, which is logged like
// any other exception.
void runCompletion(const CompletionFn& done, TransportResponse response) {
  try {
    done(std::move(response));
  } catch (const std::exception& e) {
    log::error("Web request completion threw: {}", e.what());
  } catch (...) {
    log::error("Web request completion threw");
  }
}

// The body appears only as its byte count, so its content stays out of the log.
std::string describeRequest(const TransportRequest& r) {
  return fmt::format("{} {} [{}] body {} bytes", r.method, r.url, formatHeadersForLog(r.headers), r.body.size());
}

}  // namespace eng::net
