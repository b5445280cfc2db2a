/*
 * Translates pointer and trigger callbacks into calls on the carousel. Leaving the centre zone
 * picks the switch by the side the card left on, while a press just resets the automatic wait.
 */
#include "game/app/carousel/banner_feature.h"

#include "engine/core/log.h"
#include "engine/physics2d/collider2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/app/carousel/feature_banner_control.h"
#include "game/app/controller.h"

namespace calmora {

void BannerFeature::OnClickPlayGame() {
  if (nameGame.empty()) return;
  if (auto* c = eng::service<Controller>()) c->CreaScena(nameGame);
}

void BannerFeature::onUiPointerDown(eng::ui::PointerEventData&) {
  isClick = true;
  if (auto* f = featureBannerControl.get()) f->SetTimeSwipe();
}

void BannerFeature::onTriggerEnter2D(eng::Collider2D& other) {
  auto* f = featureBannerControl.get();
  if (f && f->isCentreZone(other)) isInCollider = true;
}

void BannerFeature::onTriggerExit2D(eng::Collider2D& other) {
  auto* f = featureBannerControl.get();
  if (!f || !f->isCentreZone(other)) return;
  isInCollider = false;
  // The carousel's own slide also carries the old card out of the zone. MoveBanner has disabled
  // the scroll view by then, so CanMove is false and no second switch starts.
  if (!gameObject().activeInHierarchy() || isSwipe || !f->CanMove()) return;
  // Left to the right of the centre: the player pulls the previous card in.
  if (transform().position().x > f->ScrollCentreX()) f->SwitchLeft();
  else f->SwitchRight();
  isSwipe = true;
  eng::log::info("Feature swipe");
}

}  // namespace calmora
