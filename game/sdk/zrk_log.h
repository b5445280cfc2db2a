#pragma once
// The SDK's log lines. Callers decide whether the log switch allows them; these only write.
// Safe on any thread.
#include "game/sdk/request_info.h"

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace calmora::ZRKLog {

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Exception(const std::exception& e);

// "<address>: <status> send <bytes> bytes \n<body>". The device id is the login credential, so
// its value is masked in the body text.
std::string RequestLine(const RequestInfo& requestInfo, int64_t responseCode);
std::string MaskDeviceId(std::string body);

}  // namespace calmora::ZRKLog
