/*
 * Adds a toast, an edge pulse and a flashlight glow to the render frame as draw items under a
 * screen-sized orthographic camera. The public calls only record what to show; the work happens in
 * contribute(), which the render system runs through the callback registered in the constructor.
 * There advance() turns elapsed time into three strengths, meshes are rebuilt if the screen size
 * or the toast changed, and the visible notices are appended. Fading goes through the colour in
 * each property block, so the meshes stay untouched meanwhile.
 */
#include "engine/render/components/device_overlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/angles.h"
#include "engine/core/log.h"
#include "engine/render/camera_math.h"
#include "engine/render/components/render_system.h"
#include "engine/render/components/screen.h"
#include "engine/render/font.h"

namespace eng {
namespace {

constexpr float kPulseAttack = 0.04f, kPulseRelease = 0.28f, kToastFade = 0.22f, kFlashFade = 0.25f;

// Band round the screen edge: each ring is an inset rectangle with its own alpha, outermost first.
void edgeFrame(Mesh& m, float w, float h, const float* insets, const float* alphas, int rings, Color tint) {
  std::vector<Vec3> pos;
  std::vector<Color> col;
  std::vector<std::uint32_t> idx;
  for (int r = 0; r < rings; ++r) {
    float d = insets[r];
    Vec3 c[4] = {{d, d, 0}, {w - d, d, 0}, {w - d, h - d, 0}, {d, h - d, 0}};
    for (const Vec3& p : c) {
      pos.push_back(p);
      col.push_back(tint.withAlpha(alphas[r]));
    }
  }
  // Joins each ring to the next with four quads. For r = 0 and k = 3 the corners are 3, 0, 4 and
  // 7, the modulo closing the ring. The area inside the last ring gets no triangles.
  for (int r = 0; r + 1 < rings; ++r)
    for (std::uint32_t k = 0; k < 4; ++k) {
      std::uint32_t a = r * 4 + k, b = r * 4 + (k + 1) % 4, c = (r + 1) * 4 + (k + 1) % 4, d = (r + 1) * 4 + k;
      idx.insert(idx.end(), {a, b, c, a, c, d});
    }
  m.clear();
  m.setPositions(pos);
  m.setColors(col);
  m.setTriangles(idx, 0);
  m.recalculateBounds();
}

// Rounded rectangle (pill when the radius is half the height), filled as a fan from its centre.
void roundedRect(Mesh& m, float x0, float y0, float x1, float y1, float radius, Color c) {
  std::vector<Vec3> pos{{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f, 0}};
  // Keeps the corner centres from crossing when the box is narrower or lower than twice the
  // radius.
  radius = std::min({radius, (x1 - x0) * 0.5f, (y1 - y0) * 0.5f});
  const Vec2 centres[4] = {{x1 - radius, y1 - radius}, {x0 + radius, y1 - radius}, {x0 + radius, y0 + radius},
                           {x1 - radius, y0 + radius}};
  constexpr int kSteps = 8;
  for (int q = 0; q < 4; ++q)
    for (int s = 0; s <= kSteps; ++s) {
      float a = (static_cast<float>(q) + static_cast<float>(s) / kSteps) * 1.5707963f;
      pos.push_back({centres[q].x + std::cos(a) * radius, centres[q].y + std::sin(a) * radius, 0});
    }
  std::vector<std::uint32_t> idx;
  const auto n = static_cast<std::uint32_t>(pos.size() - 1);
  // With 36 rim points the last triangle is 0, 36, 1, which closes the outline.
  for (std::uint32_t i = 0; i < n; ++i) idx.insert(idx.end(), {0u, 1 + i, 1 + (i + 1) % n});
  m.clear();
  m.setPositions(pos);
  m.setColors(std::vector<Color>(pos.size(), c));
  m.setTriangles(idx, 0);
  m.recalculateBounds();
}

}  // namespace

DeviceOverlay::DeviceOverlay(Context& ctx) : ctx_(ctx) {
  shapeMat_ = std::make_shared<Material>(ShaderId::UiImage);
  textMat_ = std::make_shared<Material>(ShaderId::Text);
  textMat_->renderQueue = render_queue::kOverlay;
  textMat_->depthTest = false;
  // After UI canvases, which draw at lower orders.
  contributor_ = ctx.system<RenderSystem>().addContributor([this](RenderFrame& f) { contribute(f); }, 1000);
}

DeviceOverlay::~DeviceOverlay() {
  // The callback captures this object, so it must be unregistered before the object goes.
  if (auto* rs = ctx_.findSystem<RenderSystem>()) rs->removeContributor(contributor_);
}

DeviceOverlay* DeviceOverlay::current() {
  Context* c = Context::current();
  return c ? &c->system<DeviceOverlay>() : nullptr;
}

void DeviceOverlay::showToast(std::string_view text, float seconds) {
  toastText_.assign(text);
  // Zero or negative durations still give a toast of 0.3 seconds.
  toastDuration_ = std::max(seconds, 0.3f);
  toastLeft_ = toastDuration_;
  toastDirty_ = true;
}

void DeviceOverlay::pulseVibration(int milliseconds, float strength) {
  ++pulses_;
  // Even the lightest buzz must show.
  pulsePeak_ = std::isfinite(strength) ? std::clamp(strength, 0.3f, 1.0f) : 1.0f;
  // Full-strength time only; attack and release come on top, so 500 ms glows for 0.04 + 0.5 + 0.28
  // = 0.82 s.
  pulseHold_ = std::clamp(static_cast<float>(milliseconds) / 1000.0f, 0.0f, 5.0f);
  pulseAge_ = 0;
}

void DeviceOverlay::setFlashlightGlow(bool on) { flashlightOn_ = on; }

void DeviceOverlay::advance() {
  const double now = ctx_.time().unscaledTime;
  // The first call has no earlier time and steps by zero. The cap means a stall of 3 s takes only
  // 0.25 s off a toast, so it is not lost before it was seen.
  const float dt = lastTime_ < 0 ? 0.0f : static_cast<float>(std::clamp(now - lastTime_, 0.0, 0.25));
  lastTime_ = now;

  if (toastLeft_ > 0) toastLeft_ = std::max(toastLeft_ - dt, 0.0f);
  const float shown = toastDuration_ - toastLeft_;
  // The smaller of fade-in and fade-out wins. A 2 s toast rises for 0.22 s and falls from 1.78 s
  // on; in a 0.3 s toast the ramps overlap, so it turns round at half time, before reaching full
  // alpha.
  toastAlpha_ = toastLeft_ > 0 ? std::min(smooth01(shown / kToastFade), smooth01(toastLeft_ / kToastFade)) : 0.0f;

  // The age starts at 1e9, far past the release, so nothing glows before the first pulse.
  pulseAge_ += dt;
  if (pulseAge_ < kPulseAttack) pulseAlpha_ = smooth01(pulseAge_ / kPulseAttack);
  else if (pulseAge_ < kPulseAttack + pulseHold_) pulseAlpha_ = 1;
  else pulseAlpha_ = 1 - smooth01((pulseAge_ - kPulseAttack - pulseHold_) / kPulseRelease);
  pulseAlpha_ *= pulsePeak_;

  const float target = flashlightOn_ ? 1.0f : 0.0f;
  const float step = dt / kFlashFade;
  flashAlpha_ = flashAlpha_ < target ? std::min(flashAlpha_ + step, target) : std::max(flashAlpha_ - step, target);
  breath_ += dt;
}

void DeviceOverlay::rebuildFrames(int width, int height) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  const float s = std::min(w, h);
  // Sized by the shorter side, so the band is equally thick on all four edges. At 1920x1080 the
  // pulse reaches 81 pixels inwards, and the zero alpha of the last ring lets it melt into the
  // picture.
  const float pulseInsets[3] = {0, s * 0.022f, s * 0.075f};
  const float pulseAlphas[3] = {0.95f, 0.45f, 0};
  edgeFrame(pulseMesh_, w, h, pulseInsets, pulseAlphas, 3, Color{0.86f, 0.82f, 1.0f, 1});
  const float flashInsets[4] = {0, s * 0.03f, s * 0.09f, s * 0.2f};
  const float flashAlphas[4] = {0.85f, 0.5f, 0.16f, 0};
  edgeFrame(flashMesh_, w, h, flashInsets, flashAlphas, 4, Color{1.0f, 0.8f, 0.48f, 1});
  builtW_ = width;
  builtH_ = height;
  toastDirty_ = true;
  for (PropertyBlock* b : {&flashBlock_, &pulseBlock_, &backBlock_, &textBlock_}) b->setColor("_Color", Color{1, 1, 1, 0});
}

void DeviceOverlay::rebuildToast(int width, int height) {
  toastDirty_ = false;
  toastAtlas_ = nullptr;
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  static const std::shared_ptr<Font> font = Font::defaultFont();
  TextStyle style;
  style.size = std::max(std::min(w, h) * 0.045f, 12.0f);
  style.align = TextAlign::Center;
  style.valign = TextVAlign::Middle;
  // A box of zero height with middle alignment centres the text on h * 0.1, the same height as cy
  // below, however many lines it wraps to.
  style.box = {w * 0.12f, h * 0.1f, w * 0.76f, 0};
  style.wrap = true;
  style.color = Color::white();
  TextLayoutResult r = layout_.build(font.get(), toastText_, style, toastTextMesh_);
  if (!font) log::warn("Toast '{}': no font, showing the box only", toastText_);
  toastAtlas_ = r.atlas ? r.atlas->texture().get() : nullptr;
  if (toastAtlas_) textBlock_.setTexture("_MainTex", r.atlas->texture());
  const float padX = style.size * 0.9f, padY = style.size * 0.5f;
  // Minimum size, so an empty text or a missing font still leaves a visible box.
  const float tw = std::max(r.width, style.size * 2), th = std::max(r.height, style.size);
  const float cx = w * 0.5f, cy = h * 0.1f;
  roundedRect(toastBack_, cx - tw * 0.5f - padX, cy - th * 0.5f - padY, cx + tw * 0.5f + padX, cy + th * 0.5f + padY,
              (th + padY * 2) * 0.5f, Color{0.13f, 0.12f, 0.18f, 0.82f});
}

// The item holds pointers, so mesh, material and block must stay alive until the frame is drawn,
// and each notice needs its own block: a shared one would show the last colour written for all of
// them.
DrawItem DeviceOverlay::item(const Mesh& mesh, const Material& mat, PropertyBlock& block, int order) const {
  DrawItem d;
  d.mesh = &mesh;
  d.material = &mat;
  d.properties = &block;
  d.model = Mat4::identity();
  d.layer = RenderSystem::kScreenOverlayLayer;
  d.sortingOrder = order;
  d.sortByDistance = false;
  d.cull = false;
  return d;
}

void DeviceOverlay::contribute(RenderFrame& frame) {
  // Runs before the early returns, so notices also expire while the screen has no size.
  advance();
  const bool pulse = pulseAlpha_ > 0.002f, flash = flashAlpha_ > 0.002f, toast = toastAlpha_ > 0.002f;
  const int w = Screen::width(), h = Screen::height();
  if (w <= 0 || h <= 0) return;
  // Built before the first pulse is needed, so a buzz in play costs no heap memory.
  if (w != builtW_ || h != builtH_) rebuildFrames(w, h);
  if (!pulse && !flash && !toast) return;
  if (toastDirty_) rebuildToast(w, h);

  CameraMath m;
  m.projection = Projection::Orthographic;
  // Half the height as size and the camera at the screen centre make one unit one pixel. At
  // 1920x1080 the size is 540 and the view spans 0..1920 by 0..1080, with the meshes' z = 0 plane
  // 10 units ahead, inside the clip range.
  m.orthographicSize = static_cast<float>(h) * 0.5f;
  m.nearClip = 0.1f;
  m.farClip = 100;
  m.targetSize = {static_cast<float>(w), static_cast<float>(h)};
  m.setPose({static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f, -10}, Quat::identity());
  RenderCamera cam;
  cam.view = m.viewMatrix();
  cam.projection = m.projectionMatrix();
  cam.position = m.position;
  cam.forward = m.forward();
  cam.orthographic = true;
  cam.clear = ClearFlags::Nothing;
  cam.depth = 1e6f;
  cam.cullingMask = 1u << RenderSystem::kScreenOverlayLayer;
  frame.cameras.push_back(cam);

  if (flash) {
    // A slow breath, as a lamp would flicker faintly.
    float k = flashAlpha_ * (0.92f + 0.08f * std::sin(breath_ * 2.1f));
    flashBlock_.setColor("_Color", Color{1, 1, 1, k});
    frame.items.push_back(item(flashMesh_, *shapeMat_, flashBlock_, 0));
  }
  if (pulse) {
    pulseBlock_.setColor("_Color", Color{1, 1, 1, pulseAlpha_});
    frame.items.push_back(item(pulseMesh_, *shapeMat_, pulseBlock_, 1));
  }
  if (toast) {
    backBlock_.setColor("_Color", Color{1, 1, 1, toastAlpha_});
    frame.items.push_back(item(toastBack_, *shapeMat_, backBlock_, 2));
    if (toastAtlas_ && toastTextMesh_.indexCount() > 0) {
      textBlock_.setColor("_Color", Color{1, 1, 1, toastAlpha_});
      frame.items.push_back(item(toastTextMesh_, *textMat_, textBlock_, 3));
    }
  }
}

namespace overlay {
void showToast(std::string_view text, float seconds) {
  if (auto* o = DeviceOverlay::current()) o->showToast(text, seconds);
}
void pulseVibration(int milliseconds, float strength) {
  if (auto* o = DeviceOverlay::current()) o->pulseVibration(milliseconds, strength);
}
void setFlashlightGlow(bool on) {
  if (auto* o = DeviceOverlay::current()) o->setFlashlightGlow(on);
}
}  // namespace overlay

}  // namespace eng
