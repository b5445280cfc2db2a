#pragma once
// Nine-slice quads of a sprite over a rectangle: the border keeps its size, the middle stretches.
#include "engine/core/math/rect.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_mesh.h"

namespace eng::ui {

// `pixelsPerUnit`: sprite pixels per local unit (larger makes the border smaller).
void appendSliced(UiMesh& out, const Rect& rect, const Sprite& sprite, float pixelsPerUnit, bool fillCenter = true);

}  // namespace eng::ui
