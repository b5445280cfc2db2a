#pragma once
// The daily fortune cookie of the hub: offered at most once per calendar day, and only after a
// pause since it was last dismissed; a rewarded video cracks it and shows a random message.
#include "engine/scene/component.h"
#include "engine/loop/services.h"

namespace eng::ui {
class Image;
class Text;
}  // namespace eng::ui

namespace calmora {

class PopUpCrackEnjoy;

class FortuneCookieOffer : public eng::Component {
  ENG_COMPONENT(FortuneCookieOffer)
 public:
  static constexpr const char* kEmptyMessage = "Something lovely is on its way to you.";

  eng::Ref<eng::GameObject> PopUpFortuneCookies;
  eng::Ref<eng::ui::Image> iconVdCookies;
  eng::Ref<calmora::PopUpCrackEnjoy> PopUpCrackEnjoy;
  eng::Ref<eng::ui::Text> txtContentFortuneCookies;

  // Answers the hub's fortune check.
  void onCreate() override;
  void onDestroy() override;

  void CheckFortuneCookies();
  void OnClickCloseFortuneCookies();
  void OnClickShowVideoFortuneCookies();
};

}  // namespace calmora
