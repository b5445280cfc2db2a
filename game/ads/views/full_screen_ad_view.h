#pragma once
// Draws the local networks' full-screen test ads over everything: a card naming the format and
// the serving network, a countdown ring, then a close button. A rewarded video can be left early
// (without its reward) from the start, and says so once the reward is paid.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ads/local/full_screen_ad.h"

#include <string>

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

class FullScreenAdView : public eng::Component, public IAdPresenter {
  ENG_COMPONENT(FullScreenAdView)
 public:
  eng::Ref<eng::GameObject> screen;  // everything the ad draws; hidden without an ad
  eng::Ref<eng::ui::Image> picture, ring;
  eng::Ref<eng::ui::Text> format, network, body, countdown;
  eng::Ref<eng::ui::Button> btnClose, btnLeave;
  eng::Ref<eng::ui::RectTransform> progressFill;
  float progressWidth = 0;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  void adOpened(const AdOnScreen& ad) override;
  void adChanged(const AdOnScreen& ad) override;
  void adClosed(const AdOnScreen& ad) override;

  // The close buttons: the player closes the ad (a rewarded one not yet paid pays nothing).
  void OnClickClose();

  // Builds the view (on a canvas of its own, above every other screen) under `parent`.
  static FullScreenAdView& Build(eng::Transform& parent);

 private:
  void attach(bool on);
  int shownSeconds_ = -1;
  int closable_ = -1;
  int paid_ = -1;
  unsigned serial_ = 0;
};

}  // namespace calmora
