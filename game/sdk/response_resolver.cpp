/*
 * Logs a failed decode with the result type's name and the exception text.
 */
#include "game/sdk/response_resolver.h"

namespace calmora::ZRKSerializer {

void LogFailure(const char* typeName, const char* what) {
  eng::log::error("Failed to ZRKSerializer Deserialize {} error: ${}", typeName, what);
}

}  // namespace calmora::ZRKSerializer
