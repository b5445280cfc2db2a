#pragma once
// The porcelain doll viewer: one doll on its stand at a time (a copy of the chosen template),
// turned by a finger's movement about the up axis and tipped about the right axis. The picker
// chooses the doll; the model offer counts the time played.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/vec2.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/toys/common/item_swap.h"

namespace calmora {

class ToyPlay;

class DollController : public eng::Component {
  ENG_COMPONENT(DollController)
 public:
  ToyPlay* play = nullptr;
  ItemSwap dolls;                 // the inactive templates, one per doll
  float velocitaRotazioneY = 9;   // degrees per pixel moved, per second of frame time
  float velocitaRotazioneX = 3;
  int ratio = 1;
  eng::audio::ClipPtr turnClick;  // a soft tick for each few degrees turned

  void start() override;
  void update() override;
  // The picker's action: doll id takes the stand.
  void ShowDesign(int id);
  // Turns the doll shown by a finger's frame movement (pixels).
  void Rotate(eng::Vec2 delta);

  eng::Transform* itemSp() const;  // the doll shown (both turning transforms)
  int design() const { return dolls.index(); }

 private:
  float sinceTick_ = 0;
  float turned_ = 0;
};

}  // namespace calmora
