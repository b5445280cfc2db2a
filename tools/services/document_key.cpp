/*
 * Decides whether a key may become a file name. Explicit ASCII ranges keep the locale out of it:
 * "ConfigAds" passes, "../x" does not.
 */
#include "tools/services/document_key.h"

namespace calmora::services {

bool isValidDocumentKey(std::string_view key) {
  if (key.empty() || key.size() > kMaxDocumentKeyLength) return false;
  for (char c : key) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

}  // namespace calmora::services
