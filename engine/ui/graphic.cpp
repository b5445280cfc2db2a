/*
 * Gives a graphic its rect, its governing canvas and a default of no texture.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace eng::ui {

RectTransform* Graphic::rectTransform() const { return getComponent<RectTransform>(); }

Canvas* Graphic::canvas() const {
  // The search includes this object and passes over disabled canvases.
  for (Transform* t = &transform(); t; t = t->parent())
    if (auto* c = t->gameObject().getComponent<Canvas>(); c && c->isActiveAndEnabled()) return c;
  return nullptr;
}

const std::shared_ptr<Texture2D>& Graphic::mainTexture() const {
  // Static, because callers receive a reference.
  static const std::shared_ptr<Texture2D> none;
  return none;
}

}  // namespace eng::ui
