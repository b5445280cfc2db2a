#pragma once
namespace eng {
class GameObject;
}

namespace calmora {

// The balloon toy: a hand pump with a balloon on its hose, the burst counter and the relax meter.
void buildBalloons(eng::GameObject& root);

}  // namespace calmora
