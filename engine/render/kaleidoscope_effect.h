#pragma once
// The kaleidoscope screen effect: the camera's image is folded into `_Divisor`-radian wedges
// round the screen's centre. Floats "_Divisor" (wedge angle), "_Offset" (turn of the picture
// read into each wedge) and "_Roll" (turn of the whole pattern), radians; the keyword
// "SYMMETRY_ON" mirrors every other wedge so neighbours meet without a seam.
#include <memory>

namespace eng {

class Material;

// A fresh material for a PostEffect, one wedge and no turn to begin with.
std::shared_ptr<Material> kaleidoscopeMaterial();

}  // namespace eng
