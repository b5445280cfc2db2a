#pragma once
// The relax meter's look, for toy scenes: a card at the top of the screen with the face on the
// left and a rounded track whose gradient fill follows the value (0 to 100). It never takes
// touches, so the toy under it keeps them.
namespace eng {
class Transform;
}

namespace calmora {

class CanvasProcessRelax;

inline constexpr float kRelaxMax = 100;

CanvasProcessRelax& buildRelaxMeter(eng::Transform& toyRoot);

}  // namespace calmora
