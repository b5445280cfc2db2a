#pragma once
// The soap toy's reset: a fresh bar and knife. The scene's start runs it once as the first bar;
// every reset after that counts a use toward the continue popup.
#include "engine/scene/component.h"

namespace calmora {

class KnifeSoapController;
class SoapBar;
class ToyPlay;

class CutSoapController : public eng::Component {
  ENG_COMPONENT(CutSoapController)
 public:
  ToyPlay* play = nullptr;
  // The bar and knife are made once and put back as new, so a reset creates nothing.
  eng::Ref<SoapBar> Soap;
  eng::Ref<KnifeSoapController> Knife;

  void start() override { ResetGame(true); }
  void ResetGame(bool isInit);
  void OnClickReset() { ResetGame(false); }
};

}  // namespace calmora
