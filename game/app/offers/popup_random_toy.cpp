/*
 * Draws a random toy from the remote config's list, shows it in the popup and opens it on request.
 * The hub reaches Init through a callback set in onCreate and cleared in onDestroy. Init stores
 * the toy's id in nameToy, which OnClickPlayGame later reads to create the scene.
 */
#include "game/app/offers/popup_random_toy.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_ops.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/mediation_controller.h"
#include "game/app/catalogue/toy_names.h"
#include "game/app/controller.h"
#include "game/app/orv_calmora_controller.h"
#include "game/services/remote_config_controller.h"

#include <cctype>

namespace calmora {

void PopupRandomToy::onCreate() {
  auto* hub = OrvCalmoraController::instance();
  if (!hub) return;
  eng::Ref<PopupRandomToy> self(this);
  hub->parts.openRandomToyPopup = [self] {
    if (auto* s = self.get()) s->Init();
  };
}

void PopupRandomToy::onDestroy() {
  if (auto* hub = OrvCalmoraController::instance()) hub->parts.openRandomToyPopup = nullptr;
}

void PopupRandomToy::Init() {
  auto* rc = RemoteConfigController::instance();
  if (!rc || rc->toyDatas.empty()) return;
  const auto& toys = rc->toyDatas;
  nameToy = toys[static_cast<size_t>(eng::Random::global().range(0, static_cast<int>(toys.size())))].id;
  eng::log::info("Random toy suggested: {}", nameToy);
  for (const auto& s : eng::Resources::loadAllSprites("IconGames")) {
    // The sprite's name has to equal the toy's id exactly; without a match the popup keeps the
    // icon it had.
    if (!s || s->name != nameToy) continue;
    if (auto* img = iconGame.get()) {
      img->setSprite(s);
      img->setNativeSize();
      // Stops a tween left from an earlier showing, which would compete with the new one over the
      // scale.
      eng::Tweens::kill(img->transform());
      img->transform().setLocalScale({0.5f, 0.5f, 0.5f});
      eng::tween::scale(img->transform(), 1.0f, 0.4f);
    }
    break;
  }
  if (auto* t = txtName.get()) t->setText(toyDisplayName(nameToy));
  if (auto* hub = OrvCalmoraController::instance()) hub->showPopup(popup.get(), true);
  else if (auto* p = popup.get()) p->setActive(true);
  if (auto* m = MediationController::instance()) m->ShowNativeAd();
}

void PopupRandomToy::OnClickPlayGame() {
  std::string id = nameToy;
  // CreaScena gets the id in upper case. The copy leaves nameToy as it was, and the unsigned char
  // cast matters because toupper is undefined for negative values.
  for (char& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (auto* c = Controller::instance(); c && !id.empty()) c->CreaScena(id);
  if (auto* p = popup.get()) p->setActive(false);
}

void PopupRandomToy::OnClickClose() {
  if (auto* p = popup.get()) p->setActive(false);
  if (auto* m = MediationController::instance()) m->HideNativeAd();
}

}  // namespace calmora
