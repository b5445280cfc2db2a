#pragma once
// Suggests a random toy of the whole catalogue in a popup (on the third return to the menu of
// every nine); its play button opens that toy.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <string>

namespace eng {
class Transform;
}
namespace eng::ui {
class Image;
class Text;
}  // namespace eng::ui

namespace calmora {

class OrvCalmoraController;

class PopupRandomToy : public eng::Component {
  ENG_COMPONENT(PopupRandomToy)
 public:
  eng::Ref<eng::ui::Image> iconGame;
  eng::Ref<eng::GameObject> popup;
  std::string nameToy;
  eng::Ref<eng::ui::Text> txtName;  // the suggestion's caption

  void onCreate() override;
  void onDestroy() override;

  void Init();
  void OnClickPlayGame();
  // The close button, and the play button after it: the popup and the native ad go away.
  void OnClickClose();

  // The popup on the hub's popup canvas; its card moves up while a native ad is loaded.
  static PopupRandomToy& Build(eng::Transform& popupCanvas, OrvCalmoraController& hub);
};

}  // namespace calmora
