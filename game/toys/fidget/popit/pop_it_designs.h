#pragma once
// The pop-it board designs: an outline, where the bubbles sit and the colours. Both faces of a
// board use the same layout (every outline is symmetric about the vertical axis), so a board
// turned over shows as many bubbles as before.
#include "engine/core/math/color.h"
#include "engine/core/math/vec2.h"

#include <string>
#include <vector>

namespace calmora::popit {

// Sizes shared by every design, in board units.
inline constexpr float kPitch = 0.5f;         // bubble spacing
inline constexpr float kBubbleRadius = 0.19f;
inline constexpr float kBubbleHeight = 0.12f;  // less than half the board's depth: popped bubbles never meet
inline constexpr float kDepth = 0.30f;         // front face to back face
inline constexpr float kLip = 0.022f;          // the bead round each bubble
inline constexpr float kRimRadius = 0.165f;    // the rounded frame round the outline
inline constexpr float kRimInset = 0.07f;

// How the palette runs across a board: in rows from the top, or in rings from the centre.
enum class Bands { Rows, Rings };

struct Design {
  std::string name;
  std::vector<eng::Vec2> outline;  // closed, counter-clockwise
  std::vector<eng::Vec2> bubbles;  // centres
  std::vector<int> band;           // palette index of each bubble
  std::vector<eng::Color> palette;
  eng::Color frame;
  eng::Color sheet;  // the sheet's colour where the bands run in rings (rows colour it by row)
  // The lattice the bubbles and the sheet's cells sit on: rows rowStep apart, odd rows shifted.
  eng::Vec2 origin;
  float rowStep = kPitch;
  float shift = 0;
  Bands bands = Bands::Rows;
  float top = 0, bottom = 0;  // the highest and lowest rows of bubbles
};

// The palette index for a point of the board (a bubble's centre or a cell of the sheet).
int bandAt(const Design& d, eng::Vec2 p);

const std::vector<Design>& designs();

// Signed distance from p to the outline: positive inside.
float insideDistance(const std::vector<eng::Vec2>& outline, eng::Vec2 p);
// The nearest point of the outline to p.
eng::Vec2 nearestOnOutline(const std::vector<eng::Vec2>& outline, eng::Vec2 p);

}  // namespace calmora::popit
