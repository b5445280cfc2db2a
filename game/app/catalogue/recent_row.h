#pragma once
// "Recently played" at the top of the all-toys tab: the last five toys opened, newest first, a
// tap on one opens it again. It hides while empty or while a search is on, and keeps the grid
// below the search field and itself.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <array>
#include <cstdint>
#include <string>

namespace eng::ui {
class Image;
class Text;
}  // namespace eng::ui

namespace calmora {

class TabToyPanel;

class RecentRow : public eng::Component {
  ENG_COMPONENT(RecentRow)
 public:
  static constexpr int kTiles = 5;
  struct Tile {
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::ui::Image> icon;
    eng::Ref<eng::ui::Text> name;
  };

  eng::Ref<TabToyPanel> panel;
  eng::Ref<eng::GameObject> row;  // the caption and the tiles
  std::array<Tile, kTiles> tiles;
  float searchHeight = 0;  // room the search field takes above it
  float rowHeight = 0;

  void OnClickRecent(int index);
  const std::string& idAt(int index) const { return ids_[static_cast<std::size_t>(index)]; }

  void onEnable() override { drawn_ = ~std::uint64_t{0}; }
  void update() override;

 private:
  void redraw();
  std::array<std::string, kTiles> ids_;
  std::uint64_t drawn_ = ~std::uint64_t{0};
  int count_ = 0;
};

}  // namespace calmora
