/*
 * Keeps cameras, lights and renderers sorted by creation order and works in two phases. The
 * pre-render phase tests renderer bounds against the camera frustums and reports changes through
 * the view callbacks; the render phase then fills frame_ and passes it to the backend.
 * Contributors add to the same frame after the renderers, and captures read back what the backend
 * holds.
 */
#include "engine/render/components/render_system.h"

#include "engine/core/log.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/light.h"
#include "engine/render/components/renderer.h"
#include "engine/render/components/screen.h"
#include "engine/render/frustum.h"
#include "engine/render/texture2d.h"
#include "engine/storage/files.h"

#include <algorithm>

namespace eng {

RenderSystem::RenderSystem(Context& ctx) : ctx_(ctx) {
  renderers_.reserve(256);
  preRender_ = ctx.addPhaseHandler(Phase::PreRender, [this] { updateVisibility(); }, phase_order::kCulling);
  render_ = ctx.addPhaseHandler(Phase::Render, [this] {
    buildFrame();
    draw();
  });
}

RenderSystem::~RenderSystem() {
  ctx_.removePhaseHandler(preRender_);
  ctx_.removePhaseHandler(render_);
}

RenderSystem* RenderSystem::current() {
  Context* c = Context::current();
  return c ? &c->system<RenderSystem>() : nullptr;
}

// Sorting by creation order makes the draw and callback order independent of when components were
// enabled; disabling and enabling one puts it back in its old place.
template <typename T> void RenderSystem::insertOrdered(std::vector<T*>& v, T* item) {
  auto at = std::upper_bound(v.begin(), v.end(), item,
                             [](T* a, T* b) { return a->creationOrder() < b->creationOrder(); });
  v.insert(at, item);
}

template <typename T> void RenderSystem::erase(std::vector<T*>& v, T* item) {
  auto it = std::find(v.begin(), v.end(), item);
  if (it != v.end()) v.erase(it);
}

void RenderSystem::add(Renderer* r) { insertOrdered(renderers_, r); }
void RenderSystem::remove(Renderer* r) { erase(renderers_, r); }
void RenderSystem::add(Camera* c) { insertOrdered(cameras_, c); }
void RenderSystem::remove(Camera* c) { erase(cameras_, c); }
void RenderSystem::add(Light* l) { insertOrdered(lights_, l); }
void RenderSystem::remove(Light* l) { erase(lights_, l); }

// Contributors with equal order run in the order they were added: orders 0, 5, 0 get ids 1, 2, 3
// and run as 1, 3, 2.
int RenderSystem::addContributor(Contributor fn, int order) {
  int id = nextContributor_++;
  auto at = std::upper_bound(contributors_.begin(), contributors_.end(), order,
                             [](int o, const ContributorEntry& c) { return o < c.order; });
  contributors_.insert(at, ContributorEntry{id, order, std::move(fn)});
  return id;
}

void RenderSystem::removeContributor(int id) {
  contributors_.erase(std::remove_if(contributors_.begin(), contributors_.end(),
                                     [&](const ContributorEntry& c) { return c.id == id; }),
                      contributors_.end());
}

void RenderSystem::updateVisibility() {
  cameraScratch_.clear();
  frustumScratch_.clear();
  for (Camera* c : cameras_) {
    cameraScratch_.push_back(c->toRenderCamera());
    frustumScratch_.push_back(Frustum::fromMatrix(cameraScratch_.back().projection * cameraScratch_.back().view));
  }
  // Callbacks may enable or disable renderers; walk by index over what existed at the start.
  const size_t n = renderers_.size();
  for (size_t i = 0; i < n && i < renderers_.size(); ++i) {
    Renderer* r = renderers_[i];
    Bounds b = r->worldBounds();
    // Layer 3 gives the bit 8, which is tested against each camera's mask.
    uint32_t bit = 1u << static_cast<uint32_t>(r->gameObject().layer());
    bool seen = false;
    for (size_t k = 0; k < cameraScratch_.size(); ++k) {
      if (!(cameraScratch_[k].cullingMask & bit)) continue;
      if (frustumScratch_[k].intersects(b)) {
        seen = true;
        break;
      }
    }
    // Callbacks run only when visibility changes, and visible_ is updated first so that
    // isVisible() already gives the new answer inside them.
    if (seen == r->visible_) continue;
    r->visible_ = seen;
    GameObject& go = r->gameObject();
    // The component count is read again on each pass, since a callback may change the list.
    for (size_t k = 0; k < go.components().size(); ++k) {
      Component* c = go.components()[k].get();
      World::safeCall(c, seen ? "onEnterView" : "onLeaveView", [&] {
        if (seen) c->onEnterView();
        else c->onLeaveView();
      });
    }
  }
}

// Cameras go in before the renderers because a renderer may read them while collecting, as
// ParticleSystem does to face its quads. Renderers collect whether or not they were found visible.
void RenderSystem::buildFrame() {
  frame_.clear();
  frame_.ambient = ambient;
  frame_.time = static_cast<float>(ctx_.time().time);
  for (Camera* c : cameras_) frame_.cameras.push_back(c->toRenderCamera());
  for (Light* l : lights_) frame_.lights.push_back(l->toRenderLight());
  for (Renderer* r : renderers_) r->collect(frame_);
  for (auto& c : contributors_) {
    // A contributor that throws a standard exception is logged and the rest still run; anything it
    // had already added stays in the frame.
    try {
      c.fn(frame_);
    } catch (const std::exception& e) {
      log::error("Exception in a render contributor: {}", e.what());
    }
  }
}

void RenderSystem::draw() {
  // Without a backend the frame is still built and available from lastFrame().
  if (!backend_) return;
  backend_->beginFrame(Screen::width(), Screen::height());
  backend_->render(frame_);
  backend_->endFrame();
}

bool RenderSystem::capture(Texture2D& out) {
  if (!backend_) return false;
  return backend_->readPixels(0, 0, Screen::width(), Screen::height(), out);
}

bool RenderSystem::screenshot(const std::string& path) {
  // The 1 by 1 size is only a starting value for the texture handed to readPixels.
  Texture2D tex(1, 1);
  if (!capture(tex)) {
    log::warn("Screenshot {}: the renderer cannot read pixels", path);
    return false;
  }
  auto png = tex.encodePng();
  // An empty encoding counts as a failed write, so no empty file is produced.
  if (png.empty() || !files::writeAtomic(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()))) {
    log::warn("Screenshot {}: could not write the file", path);
    return false;
  }
  return true;
}

}  // namespace eng
