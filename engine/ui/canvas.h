#pragma once
// The root of a drawn UI tree. Screen-space overlay canvases live in pixel space and draw on top
// of every camera; camera canvases sit at planeDistance in front of their camera, scaled to fill
// its view; world canvases use their Transform as it is. A screen-space canvas ignores its
// parent's transform (any parent pose short of a non-uniform scale under rotation, which no
// child pose can undo), so canvases inside toy templates still fill the screen. Nested canvases
// follow their parent's layout and draw with it unless they override the sorting.
#include "engine/render/camera_math.h"
#include "engine/render/components/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng::ui {

class CanvasScaler;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
  ENG_COMPONENT(Canvas)
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;    // camera canvases: the camera; world canvases: the event camera
  float planeDistance = 100;  // camera canvases: distance along the camera's forward axis
  int sortingOrder = 0;       // higher draws later and takes pointers first
  bool overrideSorting = false;  // nested canvases: sort by their own order

  void onEnable() override;
  void onDisable() override;

  bool isRootCanvas() const;
  Canvas* rootCanvas();
  // Mode of the root canvas; a camera canvas without a camera behaves as an overlay.
  RenderMode effectiveMode();
  // Sorting order this canvas draws with (its own when root or overriding, else its parent's).
  int effectiveSortingOrder();
  // Pixels per canvas unit, from the root's scaler (1 without one).
  float scaleFactor();
  float referencePixelsPerUnit();
  // The camera math that maps screen pixels to this canvas' world space; false when there is
  // none (a world canvas without any camera).
  bool eventMath(CameraMath& out);

  // Sizes and places a root canvas for the current screen and camera.
  void place();

  // Pixel-space view of overlay canvases.
  static CameraMath overlayMath();

 private:
  float scale_ = 1;
};

}  // namespace eng::ui
