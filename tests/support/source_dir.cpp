#include "tests/support/source_dir.h"

namespace calmora::testing {

// The definition sits on this one file, so the compiler cache shared between checkouts misses
// only here.
std::filesystem::path sourcePath(std::string_view relative) {
  return std::filesystem::path(CALMORA_SOURCE_DIR) / relative;
}

}  // namespace calmora::testing
