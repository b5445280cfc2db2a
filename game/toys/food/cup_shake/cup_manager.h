#pragma once
// The shake cup game: every shaking frame (the shared shake filter, or a tap on the tray for a
// player without a phone) kicks the ball in a random direction; a ball that drops into the cup
// scores once, and half a second later the cup moves to its next place and the ball starts
// again.
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/input/shake_filter.h"

#include <vector>

namespace eng {
class Rigidbody2D;
class TextMesh;
class Transform;
}  // namespace eng

namespace calmora {

class ToyPlay;
struct ToyFinger;

class CupManager : public eng::Component, public ShakeFilter {
  ENG_COMPONENT(CupManager)
 public:
  static constexpr float kNextDelay = 0.5f;

  ToyPlay* play = nullptr;
  eng::Ref<eng::TextMesh> scritta;
  int buche = 0;
  eng::audio::ClipPtr suonoVittoria;
  int posCasuale = 0;
  std::vector<eng::Ref<eng::Transform>> posizioni;
  eng::Ref<eng::Rigidbody2D> bicchiere;  // the cup, a kinematic body
  eng::Ref<eng::Rigidbody2D> pallina;
  eng::Ref<eng::Transform> posPallinaIniziale;
  float potenzaShake = 1.2f;
  bool canScore = true;

  void start() override;
  void update() override;
  void onTriggerEnter2D(eng::Collider2D& other) override;
  void PressTray(const ToyFinger&);
  void Scuoti();

 private:
  void nextPlace();
  float next_ = -1;  // seconds until the cup moves on, while a score waits
  float sinceBuzz_ = 1;
};

}  // namespace calmora
