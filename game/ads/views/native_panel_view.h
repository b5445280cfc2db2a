#pragma once
// Draws the second network's native ad in the panel the hub lays under its popups: icon (or the
// headline alone), headline, advertiser, body, main picture, ad-choices mark and call to action.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <memory>

namespace eng {
class Transform;
}
namespace eng::ui {
class Image;
class RectTransform;
class Text;
}  // namespace eng::ui

namespace calmora {

class INativeAd;
class NativeAdsController;

class NativeAdPanelView : public eng::Component {
  ENG_COMPONENT(NativeAdPanelView)
 public:
  eng::Ref<eng::ui::Image> icon, picture, adChoices;
  eng::Ref<eng::ui::Text> headline, headlineNoIcon, body, advertiser, callToAction;
  // Wider than this (canvas width over height), the panel stands beside the popups.
  static constexpr float kWideAspect = 1.2f;
  static constexpr float kWideMargin = 60;
  static constexpr float kPanelWidth = 1000;

  void update() override;

  // Builds the panel on a canvas over the popups and hands its objects to the controller.
  static NativeAdPanelView& Build(eng::Transform& parent, NativeAdsController& controller);

 private:
  void fill(const NativeAdsController& c);
  std::shared_ptr<INativeAd> shown_;
  eng::Ref<eng::ui::RectTransform> panel_;
  bool wide_ = false;
};

}  // namespace calmora
