#pragma once
// Rolls a set of 2D balls by tilting the phone and scatters them when it is shaken.
#include "engine/core/math/color.h"
#include "engine/core/math/vec3.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/component.h"
#include "game/input/shake_filter.h"

#include <vector>

namespace calmora {

class InputAcceleration : public eng::Component, public ShakeFilter {
  ENG_COMPONENT(InputAcceleration)
 public:
  float potenzaShake = 100;
  bool xAxisOnly = false;
  bool isRandomColor = false;
  float potenzaInclinazione = 70;
  eng::Vec3 inclinazione;  // the last tilt force
  eng::Ref<eng::GameObject> drinkingStrawTp;
  std::vector<eng::Color> colorRandoms;
  std::vector<eng::Ref<eng::GameObject>> palle;
  std::vector<eng::Ref<eng::Rigidbody2D>> palleRigid;
  std::vector<eng::Ref<eng::Transform>> palleTrans;
  eng::Vec3 oldAccelerazione;  // not used

  void start() override { Init(true); }
  void update() override;
  void physicsUpdate() override;

  void Init(bool isReColor);
  void Scuoti();
  void InputMio(eng::Vec3 accelerazione);
  void SvegliaPalle();
};

}  // namespace calmora
