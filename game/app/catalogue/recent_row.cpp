/*
 * Draws the recently opened toys into a fixed set of tiles and reopens one on a tap. Each update
 * compares the version last drawn with the list's, redraws only if they differ, then settles the
 * row's visibility and tells the panel how far down its grid starts.
 */
#include "game/app/catalogue/recent_row.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/app/catalogue/recent_toys.h"
#include "game/app/catalogue/tab_toy_panel.h"
#include "game/app/catalogue/toy_names.h"
#include "game/app/controller.h"
#include "game/app/orv_calmora_controller.h"

namespace calmora {

void RecentRow::OnClickRecent(int index) {
  // count_ is the bound, not kTiles: slots past it may still hold ids from an earlier draw.
  if (index < 0 || index >= count_) return;
  // Copied: opening the toy hides the menu and may redraw this row.
  const std::string id = ids_[static_cast<std::size_t>(index)];
  if (auto* c = eng::service<Controller>()) c->CreaScena(id);
}

void RecentRow::redraw() {
  // The version is taken before the list, so a change arriving between the two causes one more
  // redraw instead of being missed.
  drawn_ = RecentToys::version();
  const auto ids = RecentToys::list();
  auto* hub = eng::service<OrvCalmoraController>();
  count_ = 0;
  for (const auto& id : ids) {
    if (count_ == kTiles) break;
    Tile& t = tiles[static_cast<std::size_t>(count_)];
    std::shared_ptr<eng::Sprite> sprite;
    if (hub)
      for (const auto& s : hub->iconToys)
        if (s && s->name == id) sprite = s;
    ids_[static_cast<std::size_t>(count_)] = id;
    if (auto* img = t.icon.get()) {
      img->gameObject().setActive(sprite != nullptr);
      if (sprite) img->setSprite(sprite);
    }
    if (auto* n = t.name.get()) n->setText(toyDisplayName(id));
    ++count_;
  }
  for (int i = 0; i < kTiles; ++i)
    if (auto* r = tiles[static_cast<std::size_t>(i)].root.get()) r->setActive(i < count_);
}

void RecentRow::update() {
  if (drawn_ != RecentToys::version()) redraw();
  TabToyPanel* p = panel.get();
  const bool show = count_ > 0 && (!p || p->filter().empty());
  if (auto* r = row.get(); r && r->activeSelf() != show) r->setActive(show);
  // Cheap to repeat, as the panel returns early when the offset is unchanged.
  if (p) p->setTopOffset(searchHeight + (show ? rowHeight : 0));
}

}  // namespace calmora
