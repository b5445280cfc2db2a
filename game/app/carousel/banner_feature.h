#pragma once
// One card of the feature carousel. Dragging it out of the carousel's centre zone switches the
// carousel that way; touching it restarts the wait for the automatic switch; tapping it opens
// its toy.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/pointer_event.h"

#include <string>

namespace calmora {

class FeatureBannerControl;

class BannerFeature : public eng::Component, public eng::ui::PointerHandler {
  ENG_COMPONENT(BannerFeature)
 public:
  eng::Ref<FeatureBannerControl> featureBannerControl;
  bool isInCollider = false;
  bool isClick = false;
  std::string nameGame;  // the toy the card opens; empty on the native-ad card
  bool isSwipe = false;

  void OnClickPlayGame();

  unsigned uiEventMask() const override { return eng::ui::kUiDown; }
  void onUiPointerDown(eng::ui::PointerEventData& e) override;
  void onTriggerEnter2D(eng::Collider2D& other) override;
  void onTriggerExit2D(eng::Collider2D& other) override;
};

}  // namespace calmora
