// Batching: consecutive graphics of one canvas that share a shader, texture and clip rectangle
// become one mesh in world space, drawn in hierarchy order. Meshes and scratch space are kept
// between frames, so a steady frame allocates nothing.
#include "engine/render/components/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sliced_mesh.h"
#include "engine/ui/soft_shadow.h"
#include "engine/ui/ui_system.h"

#include <algorithm>

namespace eng::ui {

namespace {
// Serves two ends: contribute() clears this bit from every camera already in the frame and makes
// it the whole mask of the overlay camera.
constexpr std::uint32_t kOverlayBit = 1u << kOverlayLayer;
// After every scene renderer in the same sorting order.
constexpr std::uint32_t kCreationBase = 0x80000000u;
}  // namespace

// Only the newest batch can be joined; a graphic that differs in group, kind, texture or clip
// closes it and opens another. Reusing an older match would paint the graphic too early, so
// textures A, B, A in a row give three batches. The reference returned survives growth of
// batches_, whose elements are separately owned.
UiSystem::Batch& UiSystem::batchFor(const Entry& e, const std::shared_ptr<Texture2D>& texture, GraphicKind kind,
                                    std::uint32_t group, const Group& g) {
  const Texture2D* tex = texture.get();
  if (usedBatches_ > 0) {
    Batch& b = *batches_[usedBatches_ - 1];
    // The rectangles are compared only when both sides clip, as an unclipped entry's rectangle
    // means nothing.
    bool sameClip = b.hasClip == e.hasClip && (!e.hasClip || b.clip == e.clip);
    if (b.group == group && b.kind == kind && b.texture == tex && sameClip) return b;
    finishBatch(b);
  }
  // The pool grows only when this frame needs more batches than any frame before; otherwise an old
  // slot is refilled below.
  if (usedBatches_ == batches_.size()) {
    // Room for a full panel of quads up front: a batch's slot holds different graphics from
    // frame to frame, and growing it mid-play would allocate.
    constexpr std::size_t kVertices = 256;
    auto fresh = std::make_unique<Batch>();
    fresh->mesh->editPositions().reserve(kVertices);
    fresh->mesh->editUvs().reserve(kVertices);
    fresh->mesh->editColors().reserve(kVertices);
    // Quads take 4 vertices and 6 indices, so 256 vertices are 64 quads and 384 indices.
    fresh->indices.reserve(kVertices * 3 / 2);
    fresh->mesh->reserveIndices(kVertices * 3 / 2);
    batches_.push_back(std::move(fresh));
  }
  Batch& b = *batches_[usedBatches_++];
  b.kind = kind;
  b.texture = tex;
  b.hasClip = e.hasClip;
  b.clip = e.clip;
  b.group = group;
  b.overlay = g.overlay;
  b.sortingOrder = g.sortingOrder;
  b.layer = g.overlay ? kOverlayLayer : g.canvas->gameObject().layer();
  b.indices.clear();
  b.mesh->editPositions().clear();
  b.mesh->editUvs().clear();
  b.mesh->editColors().clear();
  b.block.setTexture("_MainTex", texture);
  b.block.setVector("_ClipRect", e.hasClip ? Vec4{e.clip.xMin(), e.clip.yMin(), e.clip.xMax(), e.clip.yMax()} : Vec4{});
  return b;
}

// Has to run once the last vertex is in: batchFor() calls it before opening the next batch, and
// contribute() for the last one.
void UiSystem::finishBatch(Batch& b) {
  b.mesh->setSubMeshCount(1);
  b.mesh->setTriangles(b.indices, 0);
  const auto& pos = b.mesh->positions();
  if (pos.empty()) {
    b.bounds = {};
    return;
  }
  Vec3 mn = pos[0], mx = pos[0];
  for (const Vec3& p : pos) {
    mn = min(mn, p);
    mx = max(mx, p);
  }
  b.bounds = Bounds::fromMinMax(mn, mx);
  b.mesh->setBounds(b.bounds);
}

// Appends the shape now in scratch_, moved to world space by m and multiplied by c. The caller
// fills scratch_ first, and clears it before the next shape.
void UiSystem::emit(const Entry& e, const std::shared_ptr<Texture2D>& texture, GraphicKind kind, std::uint32_t group,
                    const Group& g, const Mat4& m, Color c) {
  Batch& b = batchFor(e, texture, kind, group, g);
  auto& pos = b.mesh->editPositions();
  auto& uv = b.mesh->editUvs();
  auto& col = b.mesh->editColors();
  // Shape indices count from zero, so they are shifted past the vertices already here: after one
  // quad, the next quad's index 0 becomes 4.
  auto base = static_cast<std::uint32_t>(pos.size());
  for (std::size_t i = 0; i < scratch_.positions.size(); ++i) {
    Vec2 p = scratch_.positions[i];
    pos.push_back(m.multiplyPoint3x4({p.x, p.y, 0}));
    uv.push_back(scratch_.uvs[i]);
    col.push_back(scratch_.colors[i] * c);
  }
  for (std::uint32_t idx : scratch_.indices) b.indices.push_back(base + idx);
}

// Turns the groups and entries of the last refresh() into draw items. The items point at meshes
// and property blocks inside batches_, which the next call overwrites, so they are good for this
// frame only.
void UiSystem::contribute(RenderFrame& frame) {
  usedBatches_ = 0;
  for (std::uint32_t gi : order_) {
    const Group& g = groups_[gi];
    for (std::uint32_t k = 0; k < g.count; ++k) {
      const Entry& e = entries_[g.first + k];
      Graphic& gr = *e.graphic;
      // The entries date from the last refresh, so a graphic switched off since then is dropped
      // here.
      if (!gr.isActiveAndEnabled()) continue;
      Color c = gr.color() * gr.tint();
      c.a *= e.alpha;
      if (c.a <= 0.001f) continue;
      const Rect rect = gr.rectTransform()->rect();
      const Mat4& m = gr.transform().localToWorldMatrix();
      // The shadow goes out before its graphic and so lies under it. A graphic too faint to draw
      // has already been skipped, and its shadow with it.
      if (auto* sh = gr.getComponent<SoftShadow>(); sh && sh->enabled() && sh->sprite) {
        scratch_.clear();
        // Grown by the spread on all sides, then shifted: a 100 by 50 rectangle at (0, 0) with
        // spread 22 and offset (0, -10) becomes 144 by 94 at (-22, -32).
        Rect r{rect.x - sh->spread + sh->offset.x, rect.y - sh->spread + sh->offset.y, rect.width + 2 * sh->spread,
               rect.height + 2 * sh->spread};
        appendSliced(scratch_, r, *sh->sprite, sh->pixelsPerUnit);
        Color sc = sh->color;
        sc.a *= e.alpha * gr.tint().a;
        if (sc.a > 0.001f) emit(e, sh->sprite->texture(), GraphicKind::Image, gi, g, m, sc);
      }
      scratch_.clear();
      gr.populate(scratch_, rect);
      if (scratch_.empty()) continue;
      emit(e, gr.mainTexture(), gr.kind(), gi, g, m, c);
    }
  }
  if (usedBatches_ > 0) finishBatch(*batches_[usedBatches_ - 1]);

  bool anyOverlay = false;
  for (std::size_t i = 0; i < usedBatches_; ++i) {
    const Batch& b = *batches_[i];
    anyOverlay = anyOverlay || b.overlay;
    DrawItem it;
    it.mesh = b.mesh.get();
    it.material = b.kind == GraphicKind::Text ? textMaterial_.get() : imageMaterial_.get();
    it.properties = &b.block;
    it.layer = static_cast<std::uint32_t>(b.layer);
    it.sortingOrder = b.sortingOrder;
    // Items with equal sorting order keep the order of their batches through this rising number.
    it.creation = kCreationBase + static_cast<std::uint32_t>(i);
    it.sortByDistance = false;
    it.cull = !b.overlay;
    it.hasWorldBounds = true;
    it.worldBounds = b.bounds;
    frame.items.push_back(it);
  }
  // Overlay canvases have a camera of their own; scene cameras do not see their layer.
  bool sceneCameras = !frame.cameras.empty();
  // Done before the early return, so scene cameras lose the layer even in a frame without overlay
  // batches.
  for (RenderCamera& cam : frame.cameras) cam.cullingMask &= ~kOverlayBit;
  if (!anyOverlay) return;
  CameraMath m = Canvas::overlayMath();
  RenderCamera oc;
  oc.view = m.viewMatrix();
  oc.projection = m.projectionMatrix();
  oc.position = m.position;
  oc.forward = m.forward();
  oc.orthographic = true;
  // Over scene cameras only depth is cleared, to keep their picture; with no camera before it,
  // this one has to fill the background itself.
  oc.clear = sceneCameras ? ClearFlags::Depth : ClearFlags::Color;
  oc.clearColor = {0.96f, 0.94f, 0.91f, 1};
  oc.depth = 5e5f;  // over scene cameras, under the device notices
  oc.cullingMask = kOverlayBit;
  frame.cameras.push_back(oc);
}

}  // namespace eng::ui
