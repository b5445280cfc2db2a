#pragma once
// Draws the second network's collapsible test banner at the bottom of the screen: a slim strip,
// or the tall expanded banner it opens with, each with a tab that expands or collapses it.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <memory>

namespace eng {
class Transform;
}
namespace eng::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace eng::ui

namespace calmora {

class LocalBannerView;

class BannerAdView : public eng::Component {
  ENG_COMPONENT(BannerAdView)
 public:
  static constexpr float kCollapsedHeight = 170;
  // With its tab, a quarter of the reference height; the hub's canvases are never shorter.
  static constexpr float kExpandedHeight = 416;
  static constexpr float kTabHeight = 64;  // the fold tab above the panel (hidden in toys)
  // How far the folded banner reaches up from the bottom edge in the menu, tab included.
  static constexpr float kFoldedReach = kCollapsedHeight + kTabHeight;

  eng::Ref<eng::GameObject> root;
  eng::Ref<eng::ui::RectTransform> panel;
  eng::Ref<eng::GameObject> expandedPart;
  eng::Ref<eng::ui::Image> bigPicture, smallPicture, toggleIcon;
  eng::Ref<eng::ui::Text> headline, caption;
  eng::Ref<eng::ui::Button> toggle;

  void update() override;
  // The tab: collapses an expanded banner, expands a collapsed one.
  void OnClickToggle();
  bool shown() const { return shown_; }
  bool expanded() const { return expanded_; }

  static BannerAdView& Build(eng::Transform& parent);

 private:
  void fill(const LocalBannerView& banner);
  std::weak_ptr<LocalBannerView> banner_;
  const LocalBannerView* filledFor_ = nullptr;
  bool shown_ = false;
  bool expanded_ = false;
  bool inToy_ = false;
  float expandedTall_ = 0;
};

}  // namespace calmora
