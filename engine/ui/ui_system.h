#pragma once
// The UI of one context: places canvases, runs layouts, works out draw and hit order (canvas
// sort order, then hierarchy order), answers raycasts and hands batched draw items to the
// render system. Runs before pointer events and again before rendering, so layout changes made
// by update() show in the same frame.
#include "engine/core/math/rect.h"
#include "engine/loop/context.h"
#include "engine/render/camera_math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_frame.h"
#include "engine/ui/click_resolver.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_mesh.h"

#include <memory>
#include <vector>

namespace eng::ui {

class Canvas;
class RectTransform;

class UiSystem final : public ContextSystem {
 public:
  explicit UiSystem(Context& ctx);
  ~UiSystem() override;

  // The current context's UI (created on first use); none without a context.
  static UiSystem* current();
  // The current context's UI only if it exists already.
  static UiSystem* find();

  void add(Canvas* c);
  void remove(Canvas* c);

  // Places canvases, lays them out and rebuilds the draw and hit order.
  void refresh();

  // One drawn graphic with what its canvas groups and masks make of it.
  struct Entry {
    Graphic* graphic = nullptr;
    float alpha = 1;      // product of the enclosing canvas groups
    bool blocks = true;   // every enclosing group blocks raycasts
    bool hasClip = false;
    Rect clip{};          // screen pixels
  };
  // A canvas that sorts on its own (a root, or a nested canvas overriding the sorting).
  struct Group {
    Canvas* canvas = nullptr;
    CameraMath math;
    bool hasMath = false;
    bool overlay = false;
    int sortingOrder = 0;
    float cameraDepth = 0;
    std::uint32_t discovery = 0;
    std::uint32_t first = 0, count = 0;  // range in entries()
  };
  struct Hit {
    Graphic* graphic = nullptr;
    const Group* group = nullptr;
    Vec3 worldPoint{};
  };

  // The topmost raycast-target graphic under a screen pixel.
  bool raycast(Vec2 screen, Hit& out) const;
  // Ray from the group's camera through the pixel meets the rectangle; `local` gets the point.
  static bool screenToLocal(const CameraMath& math, const RectTransform& rt, Vec2 screen, Vec2& local);
  // The group drawing this graphic in the last refresh, or none.
  const Group* groupOf(const Graphic* g) const;
  const Entry* entryOf(const Graphic* g) const;

  const std::vector<Group>& groups() const { return groups_; }
  const std::vector<std::uint32_t>& order() const { return order_; }  // group indices, bottom first
  const std::vector<Entry>& entries() const { return entries_; }

  // Draw batches made in the last render (for tests and benchmarks).
  std::size_t batchCount() const { return usedBatches_; }
  const Material& imageMaterial() const { return *imageMaterial_; }
  const Material& textMaterial() const { return *textMaterial_; }

  void contribute(RenderFrame& frame);

 private:
  struct WalkState {
    float alpha = 1;
    bool blocks = true;
    bool interactable = true;
    bool hasClip = false;
    Rect clip{};
  };
  struct Pending {
    Canvas* canvas;
    WalkState state;
    std::uint32_t parentGroup;
  };
  struct Batch {
    std::unique_ptr<Mesh> mesh = std::make_unique<Mesh>();
    PropertyBlock block;
    std::vector<std::uint32_t> indices;
    Bounds bounds{};
    GraphicKind kind = GraphicKind::Image;
    const Texture2D* texture = nullptr;
    bool hasClip = false;
    Rect clip{};
    std::uint32_t group = 0;
    bool overlay = false;
    int sortingOrder = 0;
    int layer = 0;
  };

  void layoutTree(RectTransform& rt);
  void walk(Transform& t, WalkState s, std::uint32_t group, bool isGroupRoot);
  std::uint32_t beginGroup(Canvas& c, std::uint32_t parentGroup);
  Batch& batchFor(const Entry& e, const std::shared_ptr<Texture2D>& texture, GraphicKind kind, std::uint32_t group,
                  const Group& g);
  void emit(const Entry& e, const std::shared_ptr<Texture2D>& texture, GraphicKind kind, std::uint32_t group,
            const Group& g, const Mat4& m, Color c);
  void finishBatch(Batch& b);

  Context& ctx_;
  std::vector<Canvas*> canvases_;
  std::vector<Canvas*> roots_;
  std::vector<Group> groups_;
  std::vector<std::uint32_t> order_;
  std::vector<Entry> entries_;
  std::vector<Pending> pending_;
  std::vector<std::unique_ptr<Batch>> batches_;
  std::size_t usedBatches_ = 0;
  UiMesh scratch_;
  std::shared_ptr<Material> imageMaterial_;
  std::shared_ptr<Material> textMaterial_;
  UiClickResolver resolver_;
  Context::HandlerId pointerHandler_ = 0;
  Context::HandlerId preRenderHandler_ = 0;
  int contributor_ = 0;
};

}  // namespace eng::ui
