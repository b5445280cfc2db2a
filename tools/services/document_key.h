#pragma once
// Remote document keys name files on disk ("<key>.json"), so only plain names pass: 1 to 64
// ASCII letters, digits, '_' or '-'. No separators, dots, spaces or control bytes.
#include <cstddef>
#include <string_view>

namespace calmora::services {

inline constexpr std::size_t kMaxDocumentKeyLength = 64;

bool isValidDocumentKey(std::string_view key);

}  // namespace calmora::services
