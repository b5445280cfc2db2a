#pragma once
// Wiring checks: a builder that forgot a reference, a component used before it was wired. The
// failure is logged with file and line and the code goes on as it can; test programs make it
// fatal (see setCheckFailure), so a wiring slip fails the test that hit it instead of vanishing
// behind an `if`.
//
//   ENG_ASSERT(voices.size() == kVoices);
//   ENG_FAIL_NULL(play);              // returns from a void function
//   ENG_FAIL_NULL_V(camera, false);   // returns false
namespace eng {

using CheckFailure = void (*)(const char* what, const char* file, int line);
// Replaces what a failed check does after logging (nothing by default); returns the old one.
CheckFailure setCheckFailure(CheckFailure handler);

namespace detail {
void checkFailed(const char* what, const char* file, int line);
}  // namespace detail

}  // namespace eng

#define ENG_ASSERT(cond)                                                          \
  do {                                                                            \
    if (!(cond)) ::eng::detail::checkFailed("check failed: " #cond, __FILE__, __LINE__); \
  } while (0)

#define ENG_FAIL_NULL_V(ptr, ret)                                            \
  do {                                                                       \
    if ((ptr) == nullptr) {                                                  \
      ::eng::detail::checkFailed(#ptr " is null", __FILE__, __LINE__);       \
      return ret;                                                            \
    }                                                                        \
  } while (0)

#define ENG_FAIL_NULL(ptr)                                                   \
  do {                                                                       \
    if ((ptr) == nullptr) {                                                  \
      ::eng::detail::checkFailed(#ptr " is null", __FILE__, __LINE__);       \
      return;                                                                \
    }                                                                        \
  } while (0)
