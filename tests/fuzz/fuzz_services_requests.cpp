// The services emulator's request handling, without a socket: the first line of the input is
// the method, the second the decoded path (query included), the rest the body. Every request
// gets an answer with a real HTTP status, and a JSON answer is JSON.
#include "tools/services/services_emulator.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The emulator keeps what it receives, as a test reads it back; a fresh one now and then
  // keeps a long run's memory flat.
  static std::unique_ptr<calmora::services::ServicesEmulator> emulator;
  static int uses = 0;
  if (!emulator || ++uses % 512 == 0) {
    calmora::services::EmulatorOptions o;
    o.maxBodyBytes = 4096;  // small, so the fuzzer reaches the limit
    o.maxAnalyticsEvents = 64;
    emulator = std::make_unique<calmora::services::ServicesEmulator>(o);
  }
  std::string_view in(reinterpret_cast<const char*>(data), size);
  auto line = [&in]() {
    size_t nl = in.find('\n');
    std::string_view l = in.substr(0, nl);
    in = nl == std::string_view::npos ? std::string_view() : in.substr(nl + 1);
    return l;
  };
  std::string_view method = line();
  std::string_view path = line();
  // With the run's token, so the handlers behind it are reached too.
  auto r = emulator->handle(method, path, in,
                            {{calmora::services::ControlAccess::kTokenHeader, emulator->access().token()}});
  if (r.status < 100 || r.status > 599) std::abort();
  if (r.contentType == "application/json" && !r.body.empty() && !nlohmann::json::accept(r.body)) std::abort();
  return 0;
}
