#pragma once
// The balloon toy's controller: a hand pump with a balloon on its nozzle. Holding the pump
// pushes the plunger down and inflates the balloon, faster the longer the hold lasts; let go, it
// slowly goes down again. At full size the balloon bursts into confetti, the count goes up and a
// new balloon of a random shape and colour takes its place. Every burst counts toward the
// continue popup.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/color.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/text_mesh.h"
#include "engine/scene/component.h"
#include "engine/sched/routine.h"
#include "engine/tween/tween_handle.h"

#include <vector>

namespace calmora {

class ToyPlay;

class Balloons : public eng::Component {
  ENG_COMPONENT(Balloons)
 public:
  static constexpr float kHandleUp = 0.34f;
  static constexpr float kHandleDown = 0.15f;
  static constexpr int kConfetti = 150;

  eng::Ref<eng::Transform> TayCam;              // the pump handle, moved along its local Y
  eng::Ref<eng::Transform> kim;                 // the pressure needle
  eng::Ref<eng::MeshRenderer> meshPompa;        // blend shape 0: the plunger travel
  eng::Ref<eng::MeshRenderer> meshPalloncino;   // one blend shape per balloon shape
  eng::Ref<eng::ParticleSystem> particelle;
  eng::Ref<eng::TextMesh> scrittaPunti;
  ToyPlay* play = nullptr;
  std::vector<eng::Color> colori;
  eng::audio::ClipPtr suonoPompa, suonoEsplosione;

  int numPalloncino = 0;
  float velocitaSalitaPompa = 2;
  float velocitaPressionePompa = 10;
  float durataPompaggio = 0.5f;
  float velocitaSgonfio = 2;
  float velocitaGonfio = 10;
  float sogliaTempoPompa = 0.1f;

  int pallonciniScoppiati = 0;
  float valorePompa = 0;
  float valorePalloncino = 0;
  bool isPumping = false;
  bool pompaGiu = false;
  float timerPompaGiu = 0;
  eng::Color colore = eng::Color::white();
  eng::Color vecchioColore = eng::Color::white();

  void start() override;
  void update() override;

  // Wired to the pump's ToyTouch (press, release).
  void ToccaPompa();
  void LasciaPompa();

  void Pompa();
  void GonfiaPalloncino();
  void StaccaPalloncino();
  void Colora();
  void PompaStroke();

  // The drawn size of the current balloon (its blend weight, 0 to 100).
  float balloonWeight() const;

 private:
  eng::Routine stroke();
  void showCount();

  eng::TweenHandle handle_, needle_;
  eng::RoutineHandle stroke_;
  bool stroking_ = false;
  char countText_[16] = "0";
};

}  // namespace calmora
