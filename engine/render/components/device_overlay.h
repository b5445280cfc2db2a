#pragma once
// Notices the device layer draws over everything, in screen pixels, without any UI objects: a
// short toast text near the bottom, a pulse of light round the screen edge standing in for
// vibration, and a warm edge glow while the flashlight is on. Timing runs on unscaled time, so
// a paused or slowed game still shows and clears them.
#include "engine/loop/context.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_frame.h"
#include "engine/render/text_layout.h"

#include <memory>
#include <string>
#include <string_view>

namespace eng {

class DeviceOverlay final : public ContextSystem {
 public:
  static constexpr float kShortToast = 2.0f;
  static constexpr float kLongToast = 3.5f;

  explicit DeviceOverlay(Context& ctx);
  ~DeviceOverlay() override;
  static DeviceOverlay* current();

  // Replaces any toast on screen.
  void showToast(std::string_view text, float seconds = kShortToast);
  // `strength` 0..1 sets how bright the edge glows, as a motor would buzz harder.
  void pulseVibration(int milliseconds, float strength = 1.0f);
  void setFlashlightGlow(bool on);

  bool toastVisible() const { return toastLeft_ > 0; }
  const std::string& toastText() const { return toastText_; }
  bool flashlightGlow() const { return flashlightOn_; }
  int vibrationPulses() const { return pulses_; }
  // Strengths 0..1 as drawn in the last frame.
  float vibrationStrength() const { return pulseAlpha_; }
  float flashlightStrength() const { return flashAlpha_; }
  float toastAlpha() const { return toastAlpha_; }

 private:
  void advance();
  void contribute(RenderFrame& frame);
  void rebuildFrames(int width, int height);
  void rebuildToast(int width, int height);
  DrawItem item(const Mesh& mesh, const Material& mat, PropertyBlock& block, int order) const;

  Context& ctx_;
  int contributor_ = 0;
  double lastTime_ = -1;
  std::string toastText_;
  float toastDuration_ = 0, toastLeft_ = 0, toastAlpha_ = 0;
  bool toastDirty_ = false;
  float pulseHold_ = 0, pulseAge_ = 1e9f, pulseAlpha_ = 0, pulsePeak_ = 1;
  int pulses_ = 0;
  bool flashlightOn_ = false;
  float flashAlpha_ = 0, breath_ = 0;
  int builtW_ = 0, builtH_ = 0;
  Mesh pulseMesh_, flashMesh_, toastBack_, toastTextMesh_;
  TextLayout layout_;
  const Texture2D* toastAtlas_ = nullptr;
  std::shared_ptr<Material> shapeMat_, textMat_;
  PropertyBlock pulseBlock_, flashBlock_, backBlock_, textBlock_;
};

// Calls for the platform layer; they act on the current context and do nothing without one.
namespace overlay {
void showToast(std::string_view text, float seconds = DeviceOverlay::kShortToast);
void pulseVibration(int milliseconds, float strength = 1.0f);
void setFlashlightGlow(bool on);
}  // namespace overlay

}  // namespace eng
