#pragma once
// The player's wish for less motion, kept per context. Shared effects (camera shakes, particle
// bursts) consult it, so no scene needs a check of its own.
#include "engine/loop/context.h"

namespace eng {

class MotionPreference final : public ContextSystem {
 public:
  explicit MotionPreference(Context&) {}

  // False without a context or before anyone set it.
  static bool reduced();
  static void setReduced(bool on);
  // A burst's particle count under the preference: a quarter, at least one of any.
  static int thinBurst(int count);

 private:
  bool reduced_ = false;
};

}  // namespace eng
