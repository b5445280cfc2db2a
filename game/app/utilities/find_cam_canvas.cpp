/*
 * Each frame the canvas on the same object is given whichever camera the world search finds.
 */
#include "game/app/utilities/find_cam_canvas.h"

#include "engine/render/components/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace calmora {

void FindCamCanvas::update() {
  auto* canvas = getComponent<eng::ui::Canvas>();
  if (!canvas) return;
  eng::Camera* cam = world().findObjectOfType<eng::Camera>();
  // The camera is written only when it differs. If the search finds none, a null replaces the old
  // camera.
  if (canvas->worldCamera.get() != cam) canvas->worldCamera = cam;
}

void FindCamCanvas::EnableAll(eng::World& world) {
  for (auto* f : world.findObjectsOfType<FindCamCanvas>(true)) f->setEnabled(true);
}

FindCamCanvas& FindCamCanvas::Attach(eng::ui::Canvas& canvas, eng::Camera& camera) {
  canvas.renderMode = eng::ui::RenderMode::ScreenSpaceCamera;
  canvas.worldCamera = &camera;
  auto* found = canvas.getComponent<FindCamCanvas>();
  return found ? *found : canvas.gameObject().addComponent<FindCamCanvas>();
}

}  // namespace calmora
