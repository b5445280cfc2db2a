/*
 * Lays out the canvases, flattens them into a draw-ordered list of graphics and finds the graphic
 * under a screen point. Each refresh places and lays out the root canvases, then walks their trees
 * to fill entries, where every group owns one contiguous run, and finally sorts group indices from
 * back to front. Raycasts read those same lists backwards, so what is drawn last is hit first. The
 * lists hold raw pointers and indices into each other, so they are cleared together and pointers
 * into them last only until the next refresh.
 */
#include "engine/ui/ui_system.h"

#include "engine/core/log.h"
#include "engine/render/components/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {

UiSystem::UiSystem(Context& ctx) : ctx_(ctx), resolver_(*this) {
  // Systems this one uses are made first, so they are dropped after it.
  RenderSystem& rs = ctx.system<RenderSystem>();
  // The click targets keep a raw pointer to a member of this object, so the destructor has to take
  // it back.
  ctx.system<ClickTargets>().setResolver(&resolver_);
  imageMaterial_ = std::make_shared<Material>(ShaderId::UiImage);
  textMaterial_ = std::make_shared<Material>(ShaderId::Text);
  textMaterial_->renderQueue = imageMaterial_->renderQueue;  // one queue: hierarchy order decides
  textMaterial_->depthTest = false;
  textMaterial_->cull = CullMode::Off;
  // Starting capacity, not a limit.
  canvases_.reserve(32);
  roots_.reserve(32);
  groups_.reserve(32);
  order_.reserve(32);
  entries_.reserve(1024);
  pending_.reserve(16);
  // Refreshes twice per frame: here so that pointer events meet current rectangles, and before
  // rendering so that changes made in between are drawn.
  pointerHandler_ = ctx.addPhaseHandler(Phase::Pointer, [this] { refresh(); }, phase_order::kUiRefresh);
  preRenderHandler_ = ctx.addPhaseHandler(Phase::PreRender, [this] { refresh(); }, phase_order::kNormal);
  contributor_ = rs.addContributor([this](RenderFrame& f) { contribute(f); }, 100);
}

UiSystem::~UiSystem() {
  ctx_.removePhaseHandler(pointerHandler_);
  ctx_.removePhaseHandler(preRenderHandler_);
  if (auto* rs = ctx_.findSystem<RenderSystem>()) rs->removeContributor(contributor_);
  // Cleared only if it is still ours; a resolver that someone else has set since stays in place.
  if (auto* ct = ctx_.findSystem<ClickTargets>(); ct && ct->resolver() == &resolver_) ct->setResolver(nullptr);
}

UiSystem* UiSystem::current() {
  Context* c = Context::current();
  return c ? &c->system<UiSystem>() : nullptr;
}

UiSystem* UiSystem::find() {
  Context* c = Context::current();
  return c ? c->findSystem<UiSystem>() : nullptr;
}

// Adding a canvas twice has no effect, so it can't be laid out or drawn twice.
void UiSystem::add(Canvas* c) {
  if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}

void UiSystem::remove(Canvas* c) {
  canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), c), canvases_.end());
  entries_.clear();  // drawn lists may name its graphics; the next refresh rebuilds them
  groups_.clear();
  order_.clear();
}

// Works from the top down: a rectangle is applied, fitted and its children arranged before they
// are visited, since they depend on it. Descent stops at a child without a RectTransform, so
// nothing below that child is laid out here.
void UiSystem::layoutTree(RectTransform& rt) {
  GameObject& go = rt.gameObject();
  if (!go.activeInHierarchy()) return;
  rt.apply(false);
  if (auto* f = go.getComponent<ContentSizeFitter>(); f && f->enabled()) f->fit(rt);
  if (auto* g = go.getComponent<LayoutGroup>(); g && g->enabled()) g->arrange(rt);
  for (Transform* c : rt.transform().children())
    if (auto* crt = c->gameObject().getComponent<RectTransform>()) layoutTree(*crt);
}

std::uint32_t UiSystem::beginGroup(Canvas& c, std::uint32_t parentGroup) {
  Group g;
  g.canvas = &c;
  g.discovery = static_cast<std::uint32_t>(groups_.size());
  // The run starts at the current end of the entries, so a group's walk must finish before the
  // next group begins.
  g.first = static_cast<std::uint32_t>(entries_.size());
  // A nested canvas takes its camera math, overlay flag and depth from the parent group; only its
  // sorting order is its own. Roots pass ~0u, which is never a valid index.
  if (parentGroup < groups_.size()) {
    const Group& p = groups_[parentGroup];
    g.math = p.math;
    g.hasMath = p.hasMath;
    g.overlay = p.overlay;
    g.cameraDepth = p.cameraDepth;
  } else {
    g.hasMath = c.eventMath(g.math);
    RenderMode mode = c.effectiveMode();
    g.overlay = mode == RenderMode::ScreenSpaceOverlay;
    if (mode == RenderMode::ScreenSpaceCamera) g.cameraDepth = c.worldCamera->depth;
  }
  g.sortingOrder = c.effectiveSortingOrder();
  groups_.push_back(g);
  return g.discovery;
}

namespace {
Rect intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that don't overlap give zero size instead of a negative one: spans 0..10 and 20..30
  // become an empty span at 20.
  return Rect::minMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}
}  // namespace

// Collects graphics parent first, so children draw over their parents. The state is passed by
// value, so what a group or mask changes reaches this object and its descendants but not its
// siblings.
void UiSystem::walk(Transform& t, WalkState s, std::uint32_t group, bool isGroupRoot) {
  GameObject& go = t.gameObject();
  if (!go.activeInHierarchy()) return;
  const auto& comps = go.components();
  if (!isGroupRoot)
    for (const auto& up : comps)
      if (auto* cv = dynamic_cast<Canvas*>(up.get()); cv && cv->enabled() && cv->overrideSorting) {
        // Put off until the current walk ends, because its entries would otherwise split this
        // group's run. The state saved is the one inherited from above; the canvas object's own
        // components are read when it is walked as a group root, which also keeps it from being
        // put off again.
        pending_.push_back({cv, s, group});
        return;
      }
  Graphic* graphic = nullptr;
  for (const auto& up : comps) {
    Component* c = up.get();
    if (!c->enabled()) continue;
    if (auto* cg = dynamic_cast<CanvasGroup*>(c)) {
      // Drops the inherited alpha and flags but keeps the clip, so a mask further up still
      // applies. Otherwise alphas multiply: 0.5 inside 0.5 shows at 0.25.
      if (cg->ignoreParentGroups) s = {cg->alpha(), cg->blocksRaycasts, cg->interactable, s.hasClip, s.clip};
      else {
        s.alpha *= cg->alpha();
        s.blocks = s.blocks && cg->blocksRaycasts;
        s.interactable = s.interactable && cg->interactable;
      }
    } else if (dynamic_cast<RectMask*>(c)) {
      const Group& g = groups_[group];
      auto* rt = go.getComponent<RectTransform>();
      if (rt && g.hasMath) {
        auto corners = rt->worldCorners();
        // The clip is the screen-space box around the four projected corners, so a rotated mask
        // clips to its bounding box and not to its tilted outline.
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (const Vec3& w : corners) {
          Vec3 p = g.math.worldToScreenPoint(w);
          x0 = std::min(x0, p.x);
          y0 = std::min(y0, p.y);
          x1 = std::max(x1, p.x);
          y1 = std::max(y1, p.y);
        }
        Rect r = Rect::minMaxRect(x0, y0, x1, y1);
        s.clip = s.hasClip ? intersect(s.clip, r) : r;
        s.hasClip = true;
      }
    } else if (auto* sel = dynamic_cast<Selectable*>(c)) {
      sel->setGroupsAllowInteraction(s.interactable);
    } else if (!graphic) {
      graphic = dynamic_cast<Graphic*>(c);
    }
  }
  // Added after the loop, so a canvas group or mask on this object affects its own graphic
  // wherever it stands among the components. Only the first enabled graphic counts.
  if (graphic && graphic->rectTransform()) {
    entries_.push_back({graphic, s.alpha, s.blocks, s.hasClip, s.clip});
    ++groups_[group].count;
  }
  for (Transform* c : t.children()) walk(*c, s, group, false);
}

void UiSystem::refresh() {
  groups_.clear();
  order_.clear();
  entries_.clear();
  roots_.clear();
  for (Canvas* c : canvases_)
    if (c->isActiveAndEnabled() && c->isRootCanvas()) roots_.push_back(c);
  for (Canvas* c : roots_) {
    c->place();
    layoutTree(rectOf(c->gameObject()));
  }
  for (Canvas* c : roots_) {
    std::uint32_t g = beginGroup(*c, ~0u);
    walk(c->transform(), WalkState{}, g, true);
    // Nested canvases that sort on their own become groups of their own.
    while (!pending_.empty()) {
      // Copied before the walk, which may push further nested canvases and move the storage.
      Pending p = pending_.back();
      pending_.pop_back();
      std::uint32_t ng = beginGroup(*p.canvas, p.parentGroup);
      walk(p.canvas->transform(), p.state, ng, true);
    }
  }
  // Sorts indices and leaves the groups where they are. The discovery number settles ties, since
  // std::sort doesn't keep equal elements in order.
  for (std::uint32_t i = 0; i < groups_.size(); ++i) order_.push_back(i);
  std::sort(order_.begin(), order_.end(), [this](std::uint32_t a, std::uint32_t b) {
    const Group& x = groups_[a];
    const Group& y = groups_[b];
    if (x.overlay != y.overlay) return y.overlay;  // overlays draw over every camera
    if (x.cameraDepth != y.cameraDepth) return x.cameraDepth < y.cameraDepth;
    if (x.sortingOrder != y.sortingOrder) return x.sortingOrder < y.sortingOrder;
    return x.discovery < y.discovery;
  });
}

// Intersects the pointer's ray with the rectangle's plane. From z = -10 looking along +z at a
// plane at z = 0, denom is 1 and dist is 10. A ray parallel to the plane, or a plane behind the
// origin, returns false and leaves local unset.
bool UiSystem::screenToLocal(const CameraMath& math, const RectTransform& rt, Vec2 screen, Vec2& local) {
  Ray ray = math.screenPointToRay(screen);
  const Transform& t = rt.transform();
  Vec3 n = t.forward();
  float denom = dot(ray.direction, n);
  if (std::fabs(denom) < 1e-8f) return false;
  float dist = dot(t.position() - ray.origin, n) / denom;
  if (dist < 0) return false;
  Vec3 p = t.inverseTransformPoint(ray.getPoint(dist));
  local = {p.x, p.y};
  return true;
}

bool UiSystem::raycast(Vec2 screen, Hit& out) const {
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    const Group& g = groups_[*it];
    if (!g.hasMath) continue;
    // Counts an unsigned index down safely: a count of 3 visits 2, 1, 0 and a count of 0 visits
    // nothing.
    for (std::uint32_t k = g.count; k-- > 0;) {
      const Entry& e = entries_[g.first + k];
      Graphic* gr = e.graphic;
      // Checked again here because a graphic may have been switched off since the last refresh.
      if (!e.blocks || !gr->raycastTarget || !gr->isActiveAndEnabled()) continue;
      if (e.hasClip && !e.clip.contains(screen)) continue;
      RectTransform* rt = gr->rectTransform();
      Vec2 local;
      if (!rt || !screenToLocal(g.math, *rt, screen, local) || !rt->rect().contains(local)) continue;
      out.graphic = gr;
      out.group = &g;
      out.worldPoint = rt->transform().transformPoint({local.x, local.y, 0});
      return true;
    }
  }
  return false;
}

// Null when the graphic was not collected by the last refresh, for example because it is inactive.
const UiSystem::Entry* UiSystem::entryOf(const Graphic* g) const {
  for (const Entry& e : entries_)
    if (e.graphic == g) return &e;
  return nullptr;
}

const UiSystem::Group* UiSystem::groupOf(const Graphic* g) const {
  for (const Group& grp : groups_)
    for (std::uint32_t k = 0; k < grp.count; ++k)
      if (entries_[grp.first + k].graphic == g) return &grp;
  return nullptr;
}

}  // namespace eng::ui
