#pragma once
// One catalogue tile: the toy's icon, its new or hot badge, its name and a favourite star.
// Pressing the tile opens the toy; pressing the star adds or removes it from the favourites.
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>

namespace eng::ui {
class Button;
class Image;
class Text;
}  // namespace eng::ui

namespace calmora {

class DataController;

class ToyItem : public eng::Component {
  ENG_COMPONENT(ToyItem)
 public:
  std::string id;
  eng::Ref<eng::ui::Image> iconGame;
  eng::Ref<eng::ui::Image> iconNew;
  eng::Ref<eng::ui::Image> iconHot;
  eng::Ref<DataController> data;
  std::shared_ptr<eng::Sprite> starOn;
  std::shared_ptr<eng::Sprite> starOff;
  eng::Ref<eng::ui::Button> starAddF;
  eng::Ref<eng::ui::Text> txtNameGame;
  // The tile's own button and its readable title (kept while the icon shows).
  eng::Ref<eng::ui::Button> btnPlay;
  eng::Ref<eng::ui::Text> txtTitle;
  // The icon keeps its own size unless that is larger than this box.
  float iconBox = 256;

  void Init(const std::string& id, const std::string& isNew);
  void InitIcon(const std::shared_ptr<eng::Sprite>& sprite);
  void CheckGameFavourite();
  void OnClickPlayGame();
  void AddFavourite();

  bool isFavouriteShown() const { return shownOn_; }

 private:
  bool shownOn_ = false;
};

}  // namespace calmora
