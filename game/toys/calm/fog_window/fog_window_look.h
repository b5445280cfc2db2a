#pragma once
// The fogged window's pictures, painted once per run: three rainy streets seen out of focus
// behind the glass, and the fog with its beads of water.
#include <memory>

namespace eng {
class Texture2D;
}

namespace calmora::fog_window_look {

constexpr int kStreets = 3;

std::shared_ptr<eng::Texture2D> street(int i);
// A fresh fog the size of the canvas (each visit wipes its own copy).
std::shared_ptr<eng::Texture2D> fog(int width, int height);

}  // namespace calmora::fog_window_look
