#pragma once
// The fidget cube: push buttons, a rolling ball, a toggle switch, gears, a joystick, a dial and a
// breathing pad, each answering the finger with movement, a sound and a pulse and raising the
// relax meter. The scene wires every control's touch events to the handlers below.
#include "engine/audio/audio_clip.h"
#include "engine/audio/components/audio_source.h"
#include "engine/physics3d/colliders.h"
#include "engine/render/material.h"
#include "engine/render/texture2d.h"
#include "engine/scene/component.h"
#include "game/input/toy_finger.h"

#include <array>
#include <memory>
#include <vector>

namespace calmora {

class BuzzGate;
class ToyPlay;

class FidgetCube : public eng::Component {
  ENG_COMPONENT(FidgetCube)
 public:
  static constexpr int kButtons = 5;

  // Designs: one texture per design; the picker owns the badges and the selection marks.
  std::vector<std::shared_ptr<eng::Texture2D>> texture2Ds;
  std::shared_ptr<eng::Material> materialeFid;
  ToyPlay* play = nullptr;

  std::array<eng::Ref<eng::Transform>, kButtons> buttons;
  float velocityButton = 4;       // travel time in frames
  float rientranzaBottoni = 0.2f;  // travel depth, local units
  eng::audio::ClipPtr suonoBottone;
  std::array<bool, kButtons> isBottoneAnimating{};

  eng::Ref<eng::Transform> sfera;
  eng::Ref<eng::Transform> sferaY;
  // Degrees per unit of pointer step per second; set by the scene.
  float velocitaRotazioneSferaY = 0;
  float velocitaRotazioneSferaX = 0;
  eng::audio::ClipPtr suonoSfera;
  eng::Ref<eng::AudioSource> ballVoice;  // the roll under way: not restarted while it plays

  eng::Ref<eng::Transform> battat;
  float velocitaInterruttore = 0.35f;
  bool interruttoreAcceso = true;
  eng::audio::ClipPtr suonoInterrutore;
  eng::Ref<eng::BoxCollider> boxColliderInterruttoreSu;
  eng::Ref<eng::BoxCollider> boxColliderInterruttoreGiu;

  std::vector<eng::Ref<eng::Transform>> ingranaggi;
  float velocitaIngranaggio = 0;  // set by the scene, like the ball's
  int ingranaggioAttivo = 0;
  eng::audio::ClipPtr suonoIngranaggio;
  eng::Ref<eng::AudioSource> gearVoice;

  eng::Ref<eng::Transform> joystick;
  eng::Ref<eng::Transform> centroJoystick;
  float inclinazioneJoystick = 0.3f;
  eng::Ref<eng::AudioSource> audioSourceJoystick;
  bool joystickToccato = false;

  eng::Ref<eng::Transform> girello;
  eng::Ref<eng::Transform> centroGirello;
  float angoloGirello = 0;
  eng::Ref<eng::AudioSource> audioSourceGirello;
  bool girelloToccato = false;

  eng::Ref<eng::AudioSource> audioSourceBreathe;
  bool breatheToccato = false;
  // The pad's soft surface, pressed in a little while held (look only).
  eng::Ref<eng::Transform> breathePad;

  void start() override;
  void update() override;

  // Wired to the controls' ToyTouch events.
  void PremiBottone(int tasto);
  void RilasciaBottone(int tasto);
  void GiraSfera(const ToyFinger& tocco);
  void GiraRele(const ToyFinger& tocco);
  void AzionaInterruttore();
  // The halves' taps: a tap flips the switch only where the finger meets the plate on the half
  // the lever leans into, so a ray through the idle half never reaches the live one behind it.
  void TocchiInterruttore(const ToyFinger& tocco);
  void PrendiIngranaggio(int val);
  void GiraIngranaggio(const ToyFinger& tocco);
  void EntraJoystick();
  void KeepJoystick(const ToyFinger& tocco);
  void GiraJoystick(const ToyFinger& tocco);
  void LasciaJoystick();
  void EntraGirello();
  void KeepGirello(const ToyFinger& tocco);
  void GiraGirello(const ToyFinger& tocco);
  void LasciaGirello();
  void Breathe(const ToyFinger& tocco);
  void KeepBreathe(const ToyFinger& tocco);
  void EntraBreathe();
  void LasciaBreathe();

  // Held controls buzz at most this often, and only while the finger moves.
  eng::Ref<BuzzGate> buzzGate;

  // The picker's action for a chosen design: the cube wears its texture.
  void ShowDesign(int id);
  int design() const { return design_; }

 private:
  void relax();
  static bool moving(const ToyFinger& tocco);
  void buzzWhileMoving(const ToyFinger& tocco);
  void count(const char* control);
  // The rest pose of the stick: along the base's axis.
  void joystickAtRest();

  int design_ = 0;
  // Each hold of a control counts once in the figures.
  bool ballCounted_ = false, gearCounted_ = false;
  bool joystickCounted_ = false, girelloCounted_ = false, breatheCounted_ = false;
};

}  // namespace calmora
