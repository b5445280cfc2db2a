// The SDK's response decoders, as the behaviour calls them: any body decodes to a result or to
// none (a failure is logged, never thrown) for every answer type, and text comes back as sent.
#include "game/sdk/response_resolver.h"

#include <spdlog/spdlog.h>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const calmora::ResponseResolver resolver = [] {
    eng::log::init();
    // Nothing logged: the capture's growth would look like a leak to the fuzzer each run.
    eng::log::logger().set_level(spdlog::level::off);
    return calmora::ResponseResolver(std::make_shared<calmora::JsonResonseResolver>());
  }();
  std::string_view body(reinterpret_cast<const char*>(data), size);
  using calmora::ZRKSerializer::Deserialize;
  if (Deserialize<std::string>(body, resolver) != body) std::abort();
  Deserialize<calmora::LoginResponse>(body, resolver);
  Deserialize<calmora::ErrorMessage>(body, resolver);
  Deserialize<calmora::UpdateInfo>(body, resolver);
  Deserialize<calmora::Campaign>(body, resolver);
  Deserialize<std::vector<calmora::MailBoxItem>>(body, resolver);
  return 0;
}
