#pragma once
// One tab's grid of toys: the all-toys grid (toys with an icon, native-ad rows between the rows)
// or the favourites grid (the saved favourites, plain rows only, an empty message when none).
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/services/config_types.h"
#include "game/services/game_data.h"

#include <memory>
#include <string>
#include <vector>

namespace calmora {

class ToyContaner;
class ToyItem;

class TabToyPanel : public eng::Component {
  ENG_COMPONENT(TabToyPanel)
 public:
  using IconList = std::vector<std::shared_ptr<eng::Sprite>>;

  bool isFavourite = false;
  std::vector<ToyData> toyDatas;
  eng::Ref<eng::GameObject> toyContainerPf;
  eng::Ref<eng::GameObject> mesNoToy;
  eng::Ref<eng::GameObject> nativeContainerPf;
  eng::Ref<eng::GameObject> nativeLeftPf;
  eng::Ref<eng::GameObject> NativeRightPf;
  std::vector<eng::Ref<ToyContaner>> listToyContainers;
  bool isInit = false;
  // Tiles per row: three on a phone, more in a wide window's grid.
  int countItem = 3;
  // The full-width ad rows of the grid, and the space left under the last row.
  std::vector<eng::Ref<eng::GameObject>> nativeRows;
  float bottomMargin = 24;

  // Plugs this panel into the hub's tab switching.
  void onCreate() override;
  void onDestroy() override;
  void update() override;

  // false builds the grid once; true tears it down.
  void Init(bool isReset);
  // Back to the top: the scroll content (this panel's parent) goes to (0, 0).
  void SetContentScroll();

  // Catalogue entries that have an icon (name equal ignoring case), highest tag first.
  static std::vector<ToyData> IconFilter(const std::vector<ToyData>& catalogue, const IconList& icons);
  // The favourites' catalogue entries (ids equal exactly), highest tag first.
  static std::vector<ToyData> FavouriteFilter(const std::vector<ToyData>& catalogue,
                                              const std::vector<FavouriteData>& favourites);

  // The tile showing this toy, or none.
  ToyItem* findItem(const std::string& id) const;
  std::vector<std::string> displayedIds() const;

  // Shows only the toys whose name holds `query` (letters and digits, any case, spaces
  // ignored); empty shows them all again. The grid's rows stay; the ad rows rest while a
  // search is on and rows left without a toy fold away.
  void setFilter(const std::string& query);
  const std::string& filter() const { return filter_; }
  int shownCount() const { return shown_; }
  static bool nameMatches(const std::string& id, const std::string& query);
  // Shown while a search finds nothing.
  eng::Ref<eng::GameObject> mesNoMatch;
  // Room above the grid (the search field, the recently played row), in canvas units.
  void setTopOffset(float offset);

 private:
  void createRows();
  void fillTiles(const IconList& icons);
  void showRows();
  void fitHeight();
  int columnsNow() const;
  eng::GameObject* addRow(eng::GameObject* tmpl);

  IconList icons_;
  std::vector<eng::Ref<ToyContaner>> sideRows_;  // the rows that share their width with an ad
  std::string filter_;
  int shown_ = 0;
};

}  // namespace calmora
