/*
 * Screens JSON text by size, then by bracket depth, in one pass without parsing it or checking
 * that it is valid.
 */
#include "engine/storage/json_limits.h"

namespace eng::jsonlimits {

int nestingDepth(std::string_view text, int stopAt) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      // An escaped character cannot end the string, so the bracket in "a\"[" is not counted.
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    switch (c) {
      case '"': inString = true; break;
      case '[':
      case '{':
        if (++depth > deepest) {
          deepest = depth;
          // With stopAt 64, the 65th open level returns 65 at once, which is enough for refusal to
          // reject the text.
          if (deepest > stopAt) return deepest;
        }
        break;
      case ']':
      case '}':
        // Unbalanced closers make the text invalid anyway; never let them hide later openers.
        if (depth > 0) --depth;
        break;
      default: break;
    }
  }
  return deepest;
}

const char* refusal(std::string_view text, std::size_t maxBytes, int maxDepth) {
  if (text.size() > maxBytes) return "larger than its size limit";
  if (nestingDepth(text, maxDepth) > maxDepth) return "nested too deep";
  return nullptr;
}

}  // namespace eng::jsonlimits
