#pragma once
// One text value framed as a single string record of the published .NET binary serialization
// format: serialization header, string object record, message end. Files of several stores
// use this framing, so both directions live here and neither ever throws.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace calmora::nrbf {

// The full framing for `text` (which should be UTF-8; its bytes are written as they are).
std::string writeStringRecord(std::string_view text);

// The text of a framed string record, or none when the bytes are not one. Reading stops at the
// message end record: bytes after it are ignored, as files written without truncation keep an
// older tail there. `error`, when given, receives why the bytes were refused.
std::optional<std::string> parseStringRecord(std::span<const uint8_t> bytes, std::string* error = nullptr);
std::optional<std::string> parseStringRecord(std::string_view bytes, std::string* error = nullptr);

}  // namespace calmora::nrbf
