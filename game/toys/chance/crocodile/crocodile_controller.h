#pragma once
// The crocodile dentist: one crocodile at a time (a fresh copy of the chosen model), turned by a
// finger's drag, reset by its button; the count-based model offer follows every snap.
#include "engine/core/math/vec2.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/toys/common/item_swap.h"

namespace calmora {

class ToyPlay;

class CrocodileController : public eng::Component {
  ENG_COMPONENT(CrocodileController)
 public:
  float velocitaRotazioneY = 9;  // degrees per pixel, per second of frame time
  float velocitaRotazioneX = 3;
  // Screen height over width in whole numbers, as the design has it: 0 in a wide window, so
  // there a sideways drag does not turn the crocodile.
  int ratio = 1;
  ItemSwap modelCrocodiles;  // copies named "Crocodile"
  int idItem = 0;
  ToyPlay* play = nullptr;

  void start() override;
  void update() override;
  // The picker's action.
  void OnEarned(int i);
  // The reset button: a fresh crocodile of the same model, with a new snapping tooth.
  void InitGame();
  void Rotate(eng::Vec2 delta);
  eng::GameObject* itemSp() const { return modelCrocodiles.current(); }
  eng::Transform* asseX() const;  // the crocodile's first child, also asseY
};

}  // namespace calmora
