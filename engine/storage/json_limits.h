#pragma once
// Limits for JSON that comes from outside (remote documents, server answers, stored files, local
// clients). The JSON library parses iteratively but dumps, copies and compares recursively, so a
// value nested thousands deep overflows the stack later; checking the text first is linear and
// allocation-free, and keeps every parsed tree shallow.
#include <cstddef>
#include <string_view>

namespace eng::jsonlimits {

inline constexpr int kMaxDepth = 64;
inline constexpr std::size_t kDocumentBytes = std::size_t{1} << 20;
inline constexpr std::size_t kAnswerBytes = std::size_t{256} << 10;
inline constexpr std::size_t kStoredFileBytes = std::size_t{4} << 20;

// Deepest nesting of arrays and objects in `text`, skipping strings; stops once past `stopAt`.
int nestingDepth(std::string_view text, int stopAt = kMaxDepth);

// Null when `text` may be parsed, else why not ("larger than its size limit" or "nested too deep").
// The text is static, so callers can log it as it stands.
const char* refusal(std::string_view text, std::size_t maxBytes, int maxDepth = kMaxDepth);

}  // namespace eng::jsonlimits
