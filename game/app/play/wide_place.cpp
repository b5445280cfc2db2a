#include "game/app/play/wide_place.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace calmora {

void WidePlace::update() {
  auto* r = gameObject().getComponent<eng::ui::RectTransform>();
  const auto* parent = r ? r->parentRect() : nullptr;
  if (!parent) return;
  const eng::Vec2 canvas = parent->rect().size();
  if (canvas.y <= 0 || canvas == seen_) return;
  seen_ = canvas;
  wide_ = canvas.x / canvas.y > kWideAspect;
  eng::Vec2 shift{};
  if (wide_) {
    // The anchored position that puts the rect's centre at the wide point, less the built one.
    const eng::Vec2 half = eng::Vec2{0.5f, 0.5f} - r->pivot();
    const eng::Vec2 wanted = (anchor - r->anchorMin()) * canvas + position - half * homeSize;
    shift = wanted - home;
  }
  r->setAnchoredPosition(r->anchoredPosition() + shift - shift_);
  shift_ = shift;
}

}  // namespace calmora
