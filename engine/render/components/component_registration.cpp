// Cameras, lights and renderers join the render system while active and enabled.
#include "engine/render/components/camera.h"
#include "engine/render/components/light.h"
#include "engine/render/components/render_system.h"
#include "engine/render/components/renderer.h"

namespace eng {

void Renderer::onEnable() {
  if (auto* rs = RenderSystem::current()) rs->add(this);
  onRendererEnable();
}

void Renderer::onDisable() {
  if (auto* rs = RenderSystem::current()) rs->remove(this);
  visible_ = false;  // deactivation does not count as leaving the view
  onRendererDisable();
}

void Camera::onEnable() {
  if (auto* rs = RenderSystem::current()) rs->add(this);
}
void Camera::onDisable() {
  if (auto* rs = RenderSystem::current()) rs->remove(this);
}
void Light::onEnable() {
  if (auto* rs = RenderSystem::current()) rs->add(this);
}
void Light::onDisable() {
  if (auto* rs = RenderSystem::current()) rs->remove(this);
}

}  // namespace eng
