/*
 * Fills one catalogue tile and carries out its two presses, opening the toy and toggling it as a
 * favourite. Init supplies the id and, unless it is already set, the data service that the later
 * calls rely on. The saved favourites list decides the star: AddFavourite edits and saves it, then
 * CheckGameFavourite reads it back into the flag and the picture.
 */
#include "game/app/catalogue/toy_item.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/catalogue/toy_names.h"
#include "game/app/controller.h"
#include "game/app/orv_calmora_controller.h"
#include "game/services/data_controller.h"

#include <algorithm>

namespace calmora {

void ToyItem::Init(const std::string& idToy, const std::string& isNew) {
  if (iconNew) iconNew->gameObject().setActive(false);
  if (iconHot) iconHot->gameObject().setActive(false);
  if (isNew == "1" && iconNew) iconNew->gameObject().setActive(true);
  if (isNew == "2" && iconHot) iconHot->gameObject().setActive(true);
  if (!data) data = eng::service<DataController>();
  id = idToy;
  if (txtTitle) txtTitle->setText(toyDisplayName(id));
  if (!id.empty() && btnPlay) {
    // Init may run again on the same tile; without this, one press would call CreaScena once per
    // Init.
    btnPlay->onClick.removeAllListeners();
    eng::Ref<ToyItem> self(this);
    btnPlay->onClick.addListener([self] {
      if (auto* t = self.get()) t->OnClickPlayGame();
    });
  }
  CheckGameFavourite();
  auto* hub = eng::service<OrvCalmoraController>();
  // The star is hidden while the hub shows the favourites; with no hub it stays visible.
  if (starAddF) starAddF->gameObject().setActive(!(hub && hub->isFavourite));
}

void ToyItem::InitIcon(const std::shared_ptr<eng::Sprite>& sprite) {
  eng::ui::Image* img = iconGame.get();
  if (!img) return;
  img->setSprite(sprite);
  // Must come before the size is read, so that the scale is worked out from this sprite and not
  // the last one.
  img->setNativeSize();
  // Pictures larger than the tile's icon box are shown scaled down to it.
  eng::Vec2 size = img->rectTransform()->sizeDelta();
  float longest = std::max(size.x, size.y);
  // With a box of 256, a 512 by 320 icon gets 0.5 and shows at 256 by 160, while 200 by 100 keeps
  // 1. One factor for both axes keeps the proportions.
  float s = longest > iconBox && longest > 0 ? iconBox / longest : 1.0f;
  img->transform().setLocalScale({s, s, 1});
}

void ToyItem::CheckGameFavourite() {
  shownOn_ = false;
  if (auto* d = data.get()) {
    const auto& favs = d->gameData.favouriteDatas;
    shownOn_ = std::any_of(favs.begin(), favs.end(), [&](const FavouriteData& f) { return f.idF == id; });
  }
  eng::ui::Button* star = starAddF.get();
  // The picture to swap sits on the button's first child. Without it only shownOn_ is updated.
  if (!star || star->transform().childCount() == 0) return;
  if (auto* img = star->transform().child(0)->gameObject().getComponent<eng::ui::Image>())
    img->setSprite(shownOn_ ? starOn : starOff);
}

void ToyItem::OnClickPlayGame() {
  if (auto* c = eng::service<Controller>()) c->CreaScena(id);
}

void ToyItem::AddFavourite() {
  auto* d = data.get();
  if (!d) return;
  auto& favs = d->gameData.favouriteDatas;
  auto it = std::find_if(favs.begin(), favs.end(), [&](const FavouriteData& f) { return f.idF == id; });
  if (it != favs.end()) {
    favs.erase(it);
    eng::log::info("Remove Game: {}", id);
  } else {
    favs.emplace_back(id);
    eng::log::info("Save Game: {}", id);
  }
  d->SaveData();
  CheckGameFavourite();
}

}  // namespace calmora
