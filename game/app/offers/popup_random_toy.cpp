/*
 * Picks a random playable toy from the configured catalogue and presents it in a popup. The hub
 * reaches it through a hook installed on creation and cleared on destruction; the hook runs Init,
 * which chooses the toy, fills in icon and caption, then shows the popup and the native ad. The
 * chosen id stays in nameToy, which the play handler later turns into a scene name.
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
#include "game/app/catalogue/playable_toys.h"
#include "game/app/catalogue/toy_names.h"
#include "game/app/controller.h"
#include "game/app/orv_calmora_controller.h"
#include "game/services/remote_config_controller.h"

#include <algorithm>
#include <cctype>

namespace calmora {
namespace {

std::string upperId(std::string id) {
  for (char& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return id;
}

}  // namespace

void PopupRandomToy::onCreate() {
  auto* hub = eng::service<OrvCalmoraController>();
  if (!hub) return;
  // The hook holds a Ref and looks it up at call time, so a call that comes after this component
  // is gone does nothing.
  eng::Ref<PopupRandomToy> self(this);
  hub->parts.openRandomToyPopup = [self] {
    if (auto* s = self.get()) s->Init();
  };
}

void PopupRandomToy::onDestroy() {
  if (auto* hub = eng::service<OrvCalmoraController>()) hub->parts.openRandomToyPopup = nullptr;
}

void PopupRandomToy::Init() {
  auto* rc = eng::service<RemoteConfigController>();
  if (!rc || rc->toyDatas.empty()) return;
  std::vector<std::string> ids;
  for (const auto& t : rc->toyDatas) ids.push_back(t.id);
  // Catalogue ids may be lower case; scenes are named in upper case.
  std::vector<std::string> upperIds;
  // Both lists keep the same order, so an index found in one is valid in the other.
  for (const auto& id : ids) upperIds.push_back(upperId(id));
  std::vector<std::string> offered = playableToys(upperIds);
  const std::string& pick = offered[static_cast<size_t>(eng::Random::global().range(0, static_cast<int>(offered.size())))];
  // Goes back to the configured spelling, which the sprite search below compares exactly: with ids
  // "cat" and "Dog", a pick of "DOG" is found at index 1 and gives "Dog".
  nameToy = ids[static_cast<size_t>(std::find(upperIds.begin(), upperIds.end(), pick) - upperIds.begin())];
  eng::log::info("Random toy suggested: {}", nameToy);
  for (const auto& s : eng::Resources::loadAllSprites("IconGames")) {
    if (!s || s->name != nameToy) continue;
    if (auto* img = iconGame.get()) {
      img->setSprite(s);
      img->setNativeSize();
      // A scale tween left from an earlier opening would fight the new one, so it is stopped
      // before the icon restarts at half size.
      eng::Tweens::kill(img->transform());
      img->transform().setLocalScale({0.5f, 0.5f, 0.5f});
      eng::tween::scale(img->transform(), 1.0f, 0.4f);
    }
    break;
  }
  if (auto* t = txtName.get()) t->setText(toyDisplayName(nameToy));
  if (auto* hub = eng::service<OrvCalmoraController>()) hub->showPopup(popup.get(), true);
  else if (auto* p = popup.get()) p->setActive(true);
  if (auto* m = eng::service<MediationController>()) m->ShowNativeAd();
}

void PopupRandomToy::OnClickPlayGame() {
  std::string id = upperId(nameToy);
  // Before a toy has been suggested nameToy is empty, and no scene is requested.
  if (auto* c = eng::service<Controller>(); c && !id.empty()) c->CreaScena(id);
  if (auto* p = popup.get()) p->setActive(false);
}

void PopupRandomToy::OnClickClose() {
  if (auto* p = popup.get()) p->setActive(false);
  if (auto* m = eng::service<MediationController>()) m->HideNativeAd();
}

}  // namespace calmora
