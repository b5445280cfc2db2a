#pragma once
// The part of the screen a toy may fill: between the relax meter's card above and the hub's
// folded banner below, as fractions of the screen's height (0 at the bottom). Toys that move
// things to the screen's edges keep them inside it.
#include "engine/scene/ref.h"

namespace eng {
class GameObject;
}
namespace eng::ui {
class RectTransform;
}

namespace calmora {

struct ScreenBand {
  float bottom = 0;  // 0..1 of the screen's height
  float top = 1;
  bool operator==(const ScreenBand&) const = default;
};

// The cards that cover the toy: the meter under the toy's root and the banner's strip.
struct ScreenCards {
  eng::Ref<eng::ui::RectTransform> meter;
  eng::Ref<eng::ui::RectTransform> banner;
};

// Looked up once (at the toy's start): a search of the scene.
ScreenCards findScreenCards(eng::GameObject& toyRoot);
// Measured from the cards as they are now, a small margin kept from each. Without them the
// whole height is free.
ScreenBand freeScreenBand(const ScreenCards& cards);

}  // namespace calmora
