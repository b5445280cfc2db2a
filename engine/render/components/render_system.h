#pragma once
// Gathers cameras, lights and renderers each frame, computes visibility (also headless, so view
// callbacks behave the same everywhere) and hands one RenderFrame to the backend.
#include "engine/loop/context.h"
#include "engine/render/frustum.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_frame.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {

class Camera;
class Light;
class Renderer;
class Texture2D;

class RenderSystem final : public ContextSystem {
 public:
  explicit RenderSystem(Context& ctx);
  ~RenderSystem() override;

  static RenderSystem* current();

  // Screen overlays (overlay UI canvases, device notices) draw in pixel space on this layer with
  // cameras of their own, added by contributors; scene cameras never see it.
  static constexpr int kScreenOverlayLayer = 31;

  // The backend that draws; none means nothing is drawn (visibility still runs).
  void setBackend(IRenderBackend* backend) { backend_ = backend; }
  IRenderBackend* backend() const { return backend_; }

  AmbientLight ambient;

  // Extra draw sources (UI canvases, overlays) appended after the scene's renderers.
  using Contributor = std::function<void(RenderFrame&)>;
  int addContributor(Contributor fn, int order = 0);
  void removeContributor(int id);

  const RenderFrame& lastFrame() const { return frame_; }
  const std::vector<Camera*>& cameras() const { return cameras_; }
  // Reads the last rendered image into a texture; false without a backend that can read.
  bool capture(Texture2D& out);
  // Writes the last rendered image as a PNG.
  bool screenshot(const std::string& path);

  // Registration, used by the components.
  void add(Renderer* r);
  void remove(Renderer* r);
  void add(Camera* c);
  void remove(Camera* c);
  void add(Light* l);
  void remove(Light* l);

  void updateVisibility();
  void buildFrame();
  void draw();

 private:
  template <typename T> static void insertOrdered(std::vector<T*>& v, T* item);
  template <typename T> static void erase(std::vector<T*>& v, T* item);

  Context& ctx_;
  IRenderBackend* backend_ = nullptr;
  std::vector<Renderer*> renderers_;
  std::vector<Camera*> cameras_;
  std::vector<Light*> lights_;
  struct ContributorEntry {
    int id;
    int order;
    Contributor fn;
  };
  std::vector<ContributorEntry> contributors_;
  std::vector<RenderCamera> cameraScratch_;
  std::vector<Frustum> frustumScratch_;
  RenderFrame frame_;
  int nextContributor_ = 1;
  Context::HandlerId preRender_ = 0;
  Context::HandlerId render_ = 0;
};

}  // namespace eng
