#pragma once
// The hub's popups that lay the native panel under them (settings, the fortune cookie, the
// random toy). The panel goes when the last of them closes, whichever button closed it.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

namespace calmora {

class NativeAdHosts : public eng::Component {
  ENG_COMPONENT(NativeAdHosts)
 public:
  std::vector<eng::Ref<eng::GameObject>> hosts;

  void update() override;

 private:
  std::vector<char> open_;
};

}  // namespace calmora
