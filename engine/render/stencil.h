#pragma once
// Stencil state of a material: a draw can mark the pixels it covers (with its colour write off
// it is an invisible mask) and a later draw can be limited to the marked pixels or kept out of
// them. The stencil is cleared with the depth whenever a camera clears.
#include <cstdint>

namespace eng {

enum class StencilCompare : std::uint8_t { Always, Never, Less, LessEqual, Equal, NotEqual, GreaterEqual, Greater };
enum class StencilOp : std::uint8_t { Keep, Zero, Replace, IncrementSaturate, DecrementSaturate, Invert };

struct StencilState {
  bool enabled = false;
  std::uint8_t reference = 0;
  StencilCompare compare = StencilCompare::Always;  // reference compared with the stored value
  StencilOp pass = StencilOp::Keep;                 // what a pixel that passes writes
  std::uint8_t readMask = 0xff;
  std::uint8_t writeMask = 0xff;

  // Marks every pixel drawn with `reference`.
  static StencilState write(std::uint8_t reference) {
    return {true, reference, StencilCompare::Always, StencilOp::Replace, 0xff, 0xff};
  }
  // Draws only where the stored value equals `reference` (a reveal mask).
  static StencilState inside(std::uint8_t reference) {
    return {true, reference, StencilCompare::Equal, StencilOp::Keep, 0xff, 0};
  }
  // Draws only where it does not (an erase mask).
  static StencilState outside(std::uint8_t reference) {
    return {true, reference, StencilCompare::NotEqual, StencilOp::Keep, 0xff, 0};
  }

  friend bool operator==(const StencilState&, const StencilState&) = default;
};

}  // namespace eng
