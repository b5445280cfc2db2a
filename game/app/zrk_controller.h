#pragma once
// The hub's bridge to the SDK's update query: once per launch it asks whether a newer version
// exists and, when the backend answers, shows the update panel.
#include "engine/scene/component.h"

#include <string>

namespace eng::ui {
class Button;
class Text;
}  // namespace eng::ui

namespace calmora {

struct UpdateInfo;

class ZRKController : public eng::Component {
  ENG_COMPONENT(ZRKController)
 public:
  eng::Ref<eng::GameObject> panelUpdateGame;
  eng::Ref<eng::ui::Button> btnSkipUpdate;
  eng::Ref<eng::ui::Button> btnOkUpdate;
  eng::Ref<eng::ui::Text> txtVer;
  eng::Ref<eng::ui::Text> txtMes;

  void start() override;
  void ShowUpdate(const UpdateInfo& data);
};

// The panel, hidden, on its own canvas under `root`, with its controller.
ZRKController& buildUpdatePanel(eng::Transform& root);

}  // namespace calmora
