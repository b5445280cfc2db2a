#pragma once
// Anything a canvas draws: a colour, a texture, and vertices in the rectangle's local space.
// Graphics that are raycast targets are what pointers hit.
#include "engine/core/math/color.h"
#include "engine/core/math/rect.h"
#include "engine/render/texture2d.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_mesh.h"

#include <memory>

namespace eng::ui {

class Canvas;
class RectTransform;

enum class GraphicKind { Image, Text };

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void setAlpha(float a) { color_.a = a; }
  // Multiplier applied at draw time by selectables' state tints, apart from the colour so that
  // tweens of the colour and tints never fight.
  Color tint() const { return tint_; }
  void setTint(Color c) { tint_ = c; }

  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  Canvas* canvas() const;  // the nearest enabled canvas above (or on) this object

  virtual GraphicKind kind() const { return GraphicKind::Image; }
  // Null draws plain white.
  virtual const std::shared_ptr<Texture2D>& mainTexture() const;
  // Appends vertices (local space, colour not yet applied) for the given rectangle.
  virtual void populate(UiMesh& out, const Rect& rect) = 0;
  // What a layout asks when it sizes this object; negative when the graphic has no opinion.
  virtual float preferredSize(int /*axis*/) { return -1; }

 protected:
  Color color_ = Color::white();
  Color tint_ = Color::white();
};

}  // namespace eng::ui
