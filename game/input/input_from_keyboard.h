#pragma once
// Raises an event on the frame a key goes down.
#include "engine/input/key_code.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace calmora {

class InputFromKeyboard : public eng::Component {
  ENG_COMPONENT(InputFromKeyboard)
 public:
  eng::KeyCode tasto = eng::KeyCode::None;
  eng::Event<> callback;

  void update() override;
};

}  // namespace calmora
