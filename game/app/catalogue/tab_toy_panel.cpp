/*
 * Lays out toys as rows of tiles copied from templates, and keeps them in step with the search
 * text and the grid's width. onCreate hands the hub callbacks that run Init: with true it tears
 * the rows down, with false it picks the toys, works out the columns, creates rows and fills them.
 * Each fill ends with showRows and then fitHeight, because heights are summed over active rows
 * only. A new search refills the existing tiles, while a new column count rebuilds the rows. Side
 * ad rows sit in both listToyContainers and sideRows_; full-width ad rows sit only in nativeRows.
 */
#include "game/app/catalogue/tab_toy_panel.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/catalogue/catalogue_templates.h"
#include "game/app/catalogue/toy_container.h"
#include "game/app/catalogue/toy_item.h"
#include "game/app/catalogue/toy_names.h"
#include "game/app/orv_calmora_controller.h"
#include "game/services/data_controller.h"
#include "game/services/remote_config_controller.h"

#include <algorithm>
#include <cctype>

namespace calmora {
namespace {

// The cast matters: std::toupper is undefined for negative values, which a plain char can hold.
std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

bool equalsIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Higher tags come first. The sort is stable, so toys with equal tags keep the order in which the
// filter collected them.
void sortByTag(std::vector<ToyData>& toys) {
  std::stable_sort(toys.begin(), toys.end(), [](const ToyData& a, const ToyData& b) { return a.tag > b.tag; });
}

}  // namespace

void TabToyPanel::onCreate() {
  auto* hub = eng::service<OrvCalmoraController>();
  if (!hub) return;
  // The callbacks hold a Ref and check it on each call, so one that outlives the panel does
  // nothing.
  eng::Ref<TabToyPanel> self(this);
  auto init = [self](bool reset) {
    if (auto* p = self.get()) p->Init(reset);
  };
  auto scroll = [self] {
    if (auto* p = self.get()) p->SetContentScroll();
  };
  if (isFavourite) {
    hub->parts.initFavouritePanel = init;
    hub->parts.scrollFavouritePanelTop = scroll;
  } else {
    hub->parts.initToyPanel = init;
    hub->parts.scrollToyPanelTop = scroll;
    hub->parts.displayedToyIds = [self] { return self ? self->displayedIds() : std::vector<std::string>{}; };
  }
}

// Clears the same hub entries that onCreate filled, chosen again by isFavourite, so that flag must
// not change during the panel's life.
void TabToyPanel::onDestroy() {
  auto* hub = eng::service<OrvCalmoraController>();
  if (!hub) return;
  if (isFavourite) {
    hub->parts.initFavouritePanel = nullptr;
    hub->parts.scrollFavouritePanelTop = nullptr;
  } else {
    hub->parts.initToyPanel = nullptr;
    hub->parts.scrollToyPanelTop = nullptr;
    hub->parts.displayedToyIds = nullptr;
  }
}

std::vector<ToyData> TabToyPanel::IconFilter(const std::vector<ToyData>& catalogue, const IconList& icons) {
  std::vector<ToyData> kept;
  for (const auto& toy : catalogue) {
    bool found = std::any_of(icons.begin(), icons.end(),
                             [&](const std::shared_ptr<eng::Sprite>& s) { return s && equalsIgnoringCase(s->name, toy.id); });
    if (found) kept.push_back(toy);
    else eng::log::info("Remove toy: {}", toy.id);
  }
  sortByTag(kept);
  return kept;
}

// Walks the favourites rather than the catalogue, so toys with equal tags stay in the order they
// are stored as favourites. A favourite whose id is not in the catalogue is dropped.
std::vector<ToyData> TabToyPanel::FavouriteFilter(const std::vector<ToyData>& catalogue,
                                                  const std::vector<FavouriteData>& favourites) {
  std::vector<ToyData> kept;
  for (const auto& fav : favourites) {
    auto it = std::find_if(catalogue.begin(), catalogue.end(), [&](const ToyData& t) { return t.id == fav.idF; });
    if (it != catalogue.end()) kept.push_back(*it);
  }
  sortByTag(kept);
  return kept;
}

// A reset only empties the grid; a second call with false is needed to build it again. Without a
// reset in between, repeated calls with false do nothing. The search text survives a reset and is
// applied to the new tiles.
void TabToyPanel::Init(bool isReset) {
  if (isReset) {
    isInit = false;
    auto& t = transform();
    std::vector<eng::GameObject*> doomed;
    // The messages stay (the favourites' is its first child); every row goes.
    for (int i = isFavourite ? 1 : 0; i < t.childCount(); ++i)
      if (eng::GameObject* o = &t.child(i)->gameObject(); o != mesNoMatch.get()) doomed.push_back(o);
    for (auto* o : doomed) {
      o->setActive(false);  // gone from the layout now, removed at the end of the frame
      world().destroy(*o);
    }
    toyDatas.clear();
    listToyContainers.clear();
    nativeRows.clear();
    sideRows_.clear();
    fitHeight();
    return;
  }
  if (isInit) return;
  isInit = true;

  auto* rc = eng::service<RemoteConfigController>();
  // A named empty list gives the reference something to bind to without a copy when the config
  // service is absent.
  static const std::vector<ToyData> kNone;
  const auto& catalogue = rc ? rc->toyDatas : kNone;
  auto* hub = eng::service<OrvCalmoraController>();
  IconList icons = hub ? hub->iconToys : eng::Resources::loadAllSprites("IconGames");
  if (isFavourite) {
    auto* data = eng::service<DataController>();
    toyDatas = data ? FavouriteFilter(catalogue, data->gameData.favouriteDatas) : std::vector<ToyData>{};
  } else {
    toyDatas = IconFilter(catalogue, icons);
  }

  // Set before createRows, which divides by it and widens each new row to it; update later
  // compares the current width against it.
  countItem = columnsNow();
  listToyContainers.clear();
  auto& t = transform();
  for (int i = 0; i < t.childCount(); ++i) {
    auto& child = t.child(i)->gameObject();
    // After a reset in the same frame the old rows are still children until the frame ends, and
    // must not be taken up again.
    if (child.isDestroying()) continue;
    if (auto* row = child.getComponent<ToyContaner>()) listToyContainers.emplace_back(row);
  }
  createRows();
  // Kept so that setFilter can refill the tiles without loading the sprites again.
  icons_ = icons;
  fillTiles(icons);
  if (auto* msg = mesNoToy.get()) msg->setActive(toyDatas.empty());
}

// Both sides are reduced to lower-case letters and digits, so "Pop it!" becomes "popit" and finds
// the id POPIT. The text may match anywhere in the display name or the id. A query with no letters
// or digits folds to nothing and matches every toy.
bool TabToyPanel::nameMatches(const std::string& id, const std::string& query) {
  auto fold = [](const std::string& s) {
    std::string out;
    for (char c : s)
      if (std::isalnum(static_cast<unsigned char>(c))) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
  };
  const std::string q = fold(query);
  return q.empty() || fold(toyDisplayName(upper(id))).find(q) != std::string::npos || fold(id).find(q) != std::string::npos;
}

void TabToyPanel::setFilter(const std::string& query) {
  if (query == filter_) return;
  filter_ = query;
  // Before the first Init there are no tiles to refill; the stored text is used when Init fills
  // them.
  if (!isInit) return;
  fillTiles(icons_);
}

// The offset is measured downwards from the grid's resting place at -12, so 200 puts it at -212.
// The scroll content's height depends on this position, hence the refit.
void TabToyPanel::setTopOffset(float offset) {
  auto* self = gameObject().getComponent<eng::ui::RectTransform>();
  if (!self) return;
  const float y = -12 - offset;
  if (self->anchoredPosition().y == y) return;
  self->setAnchoredPosition({self->anchoredPosition().x, y});
  fitHeight();
}

// Relies on the active flags fillTiles has just set on the tiles. It reads each tile's own flag,
// so a row folded by one search can unfold in the next.
void TabToyPanel::showRows() {
  // Unfiltered, every row and ad row shows as built; a search folds the emptied rows and rests
  // the full-width ads, which would otherwise stand between a handful of results.
  const bool searching = !filter_.empty();
  for (auto& rowRef : listToyContainers) {
    ToyContaner* row = rowRef.get();
    if (!row) continue;
    bool any = false;
    for (auto& item : row->toyItems) any = any || (item && item->gameObject().activeSelf());
    row->gameObject().setActive(!searching || any);
  }
  for (auto& row : nativeRows)
    if (row) row->setActive(!searching);
  if (auto* msg = mesNoMatch.get()) msg->setActive(searching && shown_ == 0);
}

// Returns null for a missing template, which callers take as no row added. Widening happens on the
// copy, so the template keeps its three columns.
eng::GameObject* TabToyPanel::addRow(eng::GameObject* tmpl) {
  if (!tmpl) return nullptr;
  auto& row = world().instantiate(*tmpl, &transform());
  row.setActive(true);
  eng::Vec3 p = row.transform().localPosition();
  row.transform().setLocalPosition({p.x, p.y, 0});
  row.transform().setLocalScale({1, 1, 1});
  catalogue::widenRow(row, countItem);
  return &row;
}

// Without a rect the width counts as 0, which columnsFor raises to its minimum of three.
int TabToyPanel::columnsNow() const {
  auto* self = gameObject().getComponent<eng::ui::RectTransform>();
  return catalogue::columnsFor(self ? self->rect().width : 0);
}

void TabToyPanel::update() {
  // A window resized across a column's width lays the grid out again.
  if (!isInit || columnsNow() == countItem) return;
  Init(true);
  Init(false);
}

void TabToyPanel::createRows() {
  int count = static_cast<int>(toyDatas.size());
  int per = std::max(1, countItem);
  // Rounds up: 20 toys in 3 columns need (20 + 2) / 3 = 7 rows.
  int needed = (count + per - 1) / per;
  int missing = needed - static_cast<int>(listToyContainers.size());
  if (missing <= 0) return;
  // Makes up for the tiles lost to side ads. The cap of six ad rows allows at most three side
  // rows, each two tiles short, so six tiles are missing; two extra rows hold at least that many.
  if (!isFavourite) missing += 2;

  int nativesPlaced = 0;
  int rowsSinceSide = 0;
  bool afterSide = false;
  int sideToggle = 0;
  for (int i = 0; i < missing; ++i) {
    if (!isFavourite && nativesPlaced < 6) {
      // Side rows fall on passes 0, 9 and 18, starting with the ad on the left and then
      // alternating. They take the place of a plain row, so the pass ends here.
      if (i % 9 == 0) {
        eng::GameObject* row = addRow(sideToggle == 0 ? nativeLeftPf.get() : NativeRightPf.get());
        sideToggle = 1 - sideToggle;
        if (row)
          if (auto* c = row->getComponent<ToyContaner>()) {
            listToyContainers.emplace_back(c);
            sideRows_.emplace_back(c);
          }
        ++nativesPlaced;
        afterSide = true;
        continue;
      }
      // The fifth pass after a side row, so 5, 14 and 23, adds a full-width ad. It holds no toys,
      // so the pass goes on to add its plain row as well.
      if (afterSide && ++rowsSinceSide == 5) {
        if (eng::GameObject* row = addRow(nativeContainerPf.get())) nativeRows.emplace_back(row);
        ++nativesPlaced;
        afterSide = false;
        rowsSinceSide = 0;
      }
    }
    if (eng::GameObject* row = addRow(toyContainerPf.get()))
      if (auto* c = row->getComponent<ToyContaner>()) listToyContainers.emplace_back(c);
  }
}

void TabToyPanel::fillTiles(const IconList& icons) {
  // Points into toyDatas, so the list is only good for this call, while toyDatas is left
  // unchanged.
  std::vector<const ToyData*> list;
  for (const auto& toy : toyDatas)
    if (filter_.empty() || nameMatches(toy.id, filter_)) list.push_back(&toy);
  shown_ = static_cast<int>(list.size());
  // Search results fill the plain rows first: a side row's ad beside one result would look
  // like part of the answer. Its tiles take the overflow of a search that matches most toys.
  std::vector<eng::Ref<ToyContaner>> rows;
  auto isSide = [this](const eng::Ref<ToyContaner>& r) {
    return std::find(sideRows_.begin(), sideRows_.end(), r) != sideRows_.end();
  };
  for (auto& r : listToyContainers)
    if (filter_.empty() || !isSide(r)) rows.push_back(r);
  if (!filter_.empty())
    for (auto& r : listToyContainers)
      if (isSide(r)) rows.push_back(r);
  size_t t = 0;
  for (auto& rowRef : rows) {
    ToyContaner* row = rowRef.get();
    if (!row) continue;
    for (auto& itemRef : row->toyItems) {
      ToyItem* item = itemRef.get();
      if (!item) continue;
      // Counts tiles across all rows, so toys run on from one row to the next. Tiles past the end
      // of the list are hidden, not destroyed, and a later fill can use them again.
      size_t index = t++;
      if (index >= list.size()) {
        item->gameObject().setActive(false);
        continue;
      }
      const ToyData& toy = *list[index];
      item->gameObject().setActive(true);
      item->Init(upper(toy.id), std::to_string(toy.tag));
      if (item->iconGame) item->iconGame->gameObject().setActive(false);
      if (item->txtNameGame) {
        item->txtNameGame->gameObject().setActive(true);
        item->txtNameGame->setText(item->id);
      }
      auto it = std::find_if(icons.begin(), icons.end(),
                             [&](const std::shared_ptr<eng::Sprite>& s) { return s && s->name == item->id; });
      // A toy without a sprite of exactly this name has its tile hidden. The position is used up
      // all the same, and the next toy goes to the next tile.
      if (it == icons.end()) {
        item->gameObject().setActive(false);
        continue;
      }
      if (item->iconGame) item->iconGame->gameObject().setActive(true);
      if (item->txtNameGame) item->txtNameGame->gameObject().setActive(false);
      item->InitIcon(*it);
    }
  }
  showRows();
  fitHeight();
}

// Sums bare row heights, so spacing or padding added to the panel's vertical layout would have to
// be counted here too. Two plain rows and one full-width ad make 400 + 400 + 330 = 1130; with the
// grid at -12 the content becomes 1130 + bottomMargin + 12.
void TabToyPanel::fitHeight() {
  // The full-width ad rows count too: leaving them out would cut the last rows off the bottom
  // of the scroll area.
  float height = 0;
  auto add = [&](eng::GameObject* row) {
    if (!row || row->isDestroying() || !row->activeSelf()) return;
    if (auto* rt = row->getComponent<eng::ui::RectTransform>()) height += rt->rect().height;
  };
  for (auto& row : listToyContainers)
    if (row) add(&row->gameObject());
  for (auto& row : nativeRows) add(row.get());
  auto* self = gameObject().getComponent<eng::ui::RectTransform>();
  if (!self) return;
  self->setSizeDelta({self->sizeDelta().x, height});
  // What lies above the grid in the scroll content (its top offset) scrolls with it.
  if (auto* content = self->parentRect())
    content->setSizeDelta({content->sizeDelta().x, height + bottomMargin - self->anchoredPosition().y});
}

void TabToyPanel::SetContentScroll() {
  if (auto* self = gameObject().getComponent<eng::ui::RectTransform>())
    if (auto* content = self->parentRect()) content->setAnchoredPosition({0, 0});
}

// Hidden tiles are passed over because they can still carry the id of a toy from an earlier fill.
ToyItem* TabToyPanel::findItem(const std::string& id) const {
  for (auto& rowRef : listToyContainers)
    if (ToyContaner* row = rowRef.get())
      for (auto& itemRef : row->toyItems)
        if (ToyItem* item = itemRef.get(); item && item->gameObject().activeSelf() && item->id == id) return item;
  return nullptr;
}

// Taken from toyDatas rather than the tiles, so a search does not shorten it; it is empty until
// Init(false) has run.
std::vector<std::string> TabToyPanel::displayedIds() const {
  std::vector<std::string> ids;
  for (const auto& t : toyDatas) ids.push_back(upper(t.id));
  return ids;
}

}  // namespace calmora
