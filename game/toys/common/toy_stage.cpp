/*
 * Builds a toy's camera, light and backdrop under one root and hangs two helpers on the camera,
 * each given its part of the look once. ToyCameraFit works out its distance again in every
 * postUpdate(), so a resized window is followed. ToyAmbient swaps the render system's ambient
 * light in start() and puts the old one back in onDestroy().
 */
#include "game/toys/common/toy_stage.h"

#include "engine/render/components/camera.h"
#include "engine/render/components/light.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/render_system.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/texture_procedural.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace calmora {
namespace {

eng::Rgba8 rgba(eng::Color c) { return eng::toRgba8(c.r, c.g, c.b, c.a); }

}  // namespace

void ToyCameraFit::fit() {
  auto* cam = getComponent<eng::Camera>();
  if (!cam) return;
  float aspect = cam->aspect();
  // Written as a negation so that a NaN aspect is turned away along with zero and negative ones;
  // the division below needs a positive value.
  if (!(aspect > 0)) return;
  float t = std::tan(cam->fieldOfView * 0.5f * 3.14159265f / 180.0f);
  // Height and width each ask for a distance and the larger one wins. At 34 degrees t is about
  // 0.306, so a half extent of 2 by 3 needs 9.8 for the height and, on a 9:16 screen, 11.6 for the
  // width: the camera stands 11.6 away.
  float distance = std::max(halfExtent.y / t, halfExtent.x / (t * aspect));
  if (inParent) {
    transform().setLocalPosition(focus - transform().localRotation() * eng::Vec3::forward() * distance);
    return;
  }
  eng::Vec3 forward = transform().forward();
  transform().setPosition(focus - forward * distance);
}

void ToyAmbient::start() {
  if (auto* rs = eng::RenderSystem::current()) {
    saved_ = rs->ambient;
    rs->ambient = ambient;
    applied_ = true;
  }
}

void ToyAmbient::onDestroy() {
  // With no render system in start() nothing was saved, so there is nothing to put back.
  if (!applied_) return;
  if (auto* rs = eng::RenderSystem::current()) rs->ambient = saved_;
}

eng::Camera& buildToyStage(eng::GameObject& root, const ToyStageLook& look) {
  eng::World& world = root.world();
  eng::GameObject& camObj = world.createObject("Main Camera", &root.transform());
  camObj.setTag("MainCamera");
  camObj.transform().setPosition(look.focus + eng::Vec3{0, 0, -10});
  auto& cam = camObj.addComponent<eng::Camera>();
  cam.fieldOfView = look.fieldOfView;
  cam.nearClipPlane = 0.5f;
  // Must exceed the fitted distance plus the 25 to the backdrop: about 36.6 for the default look
  // on a 9:16 screen.
  cam.farClipPlane = 60;
  cam.backgroundColor = look.backdropBottom;
  auto& fit = camObj.addComponent<ToyCameraFit>();
  fit.focus = look.focus;
  fit.halfExtent = look.halfExtent;
  auto& ambient = camObj.addComponent<ToyAmbient>();
  ambient.ambient = look.ambient;

  eng::GameObject& sun = world.createObject("Light", &root.transform());
  sun.transform().setRotation(eng::Quat::lookRotation(look.lightDirection.normalized()));
  auto& light = sun.addComponent<eng::Light>();
  light.intensity = look.lightIntensity;
  light.color = look.lightColor;

  // Far enough behind the toy to fill a wide window as well as a tall one.
  static const std::shared_ptr<eng::Mesh> quad = std::make_shared<eng::Mesh>(eng::meshes::quad({80, 80}));
  auto mat = eng::materials::unlit(eng::Color::white());
  mat->mainTexture = std::make_shared<eng::Texture2D>(
      eng::proctex::verticalGradient(4, 128, rgba(look.backdropBottom), rgba(look.backdropTop)));
  eng::GameObject& back = world.createObject("Backdrop", &root.transform());
  back.transform().setPosition(look.focus + eng::Vec3{0, 0, 25});
  back.addComponent<eng::MeshRenderer>(quad, mat);
  return cam;
}

}  // namespace calmora
