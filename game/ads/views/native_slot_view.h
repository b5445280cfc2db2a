#pragma once
// A native-ad slot served through the mediation plugin, ready to drop into a screen: the slot
// component with all its elements, a quiet loading card until an ad is paid, and this view,
// which decodes the plugin's pictures and fills the elements when an ad shows. Clickable
// elements carry buttons, so the slot forwards their clicks to the plugin.
#include "engine/core/math/vec2.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <string>

namespace eng {
class Transform;
}
namespace eng::ui {
class Image;
class Text;
}  // namespace eng::ui

namespace calmora {

class NativeAdsMediationController;

class NativeSlotView : public eng::Component {
  ENG_COMPONENT(NativeSlotView)
 public:
  eng::Ref<NativeAdsMediationController> slot;
  eng::Ref<eng::ui::Image> icon, image, adChoices, rating;
  eng::Ref<eng::ui::Text> title, body, install, advertiser;

  void update() override;

  // A slot of this size under `parent` (its object is named `name`). Wide slots put the
  // picture beside the texts, narrow ones above them.
  static NativeSlotView& Build(eng::Transform& parent, eng::Vec2 size, std::string name = "NativeSlot");

 private:
  void fill(const NativeAdsMediationController& s);
  // What was last filled, to refill only when another ad shows.
  std::string filledTitle_, filledAdvertiser_;
  size_t filledImage_ = 0;
  double filledRevenue_ = -1;
};

// Makes every button clickable for the plugin's element registrations (once per run).
void installNativeSlotButtons();

}  // namespace calmora
