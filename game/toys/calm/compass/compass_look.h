#pragma once
// The compass card's face: an eight-point rose over a ring of degree marks with the cardinal
// letters, painted once per run.
#include <memory>

namespace eng {
class Texture2D;
}

namespace calmora::compass_look {

std::shared_ptr<eng::Texture2D> cardFace();

}  // namespace calmora::compass_look
