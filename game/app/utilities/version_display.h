#pragma once
// Shows "v" and the app version in its label when it starts.
#include "engine/scene/component.h"

namespace calmora {

class VersionDisplay : public eng::Component {
  ENG_COMPONENT(VersionDisplay)
 public:
  void start() override;
};

}  // namespace calmora
