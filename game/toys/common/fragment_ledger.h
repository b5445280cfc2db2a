#pragma once
// Keeps a toy's mesh fragments within bounds: every fragment is noted as it is made, and past
// `maxFragments` the oldest shrink away and go, so a toy broken again and again neither grows
// its scene nor slows down. Fragments are held by handles that read as none once gone.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

namespace eng {
class GameObject;
}

namespace calmora {

class FragmentLedger : public eng::Component {
  ENG_COMPONENT(FragmentLedger)
 public:
  int maxFragments = 256;
  float fadeSeconds = 0.4f;

  void add(eng::GameObject& fragment);
  // Fragments alive and not on their way out.
  int count() const;
  void update() override;

 private:
  std::vector<eng::Ref<eng::GameObject>> alive_;  // oldest first
};

}  // namespace calmora
