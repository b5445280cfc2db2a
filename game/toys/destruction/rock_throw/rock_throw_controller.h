#pragma once
// Stone skipping: an upward flick throws the flat stone over the pond; the longer the flick, the
// more times it skips (one to three). A stone through the buoy scores once and knocks the buoy
// over; 3 s after a throw the next stone is in the hand and a fallen buoy stands up elsewhere.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/toys/common/flick_rule.h"

namespace eng {
class GameObject;
class TextMesh;
class Transform;
}  // namespace eng

namespace calmora {

class RockTrController;
class ToyPlay;

class RockThrowController : public eng::Component {
  ENG_COMPONENT(RockThrowController)
 public:
  ToyPlay* play = nullptr;
  eng::Ref<RockTrController> rockTrController;
  eng::Vec3 startPos;
  bool isMoved = false;  // a throw is under way
  eng::Ref<eng::TextMesh> txtScore;
  int score = 0;
  eng::Ref<eng::Transform> boa;      // the buoy
  eng::Ref<eng::Transform> boaBody;  // what falls over ("FallDown")
  bool isFallBoaSs = false;
  eng::audio::ClipPtr swishRock;
  eng::Ref<eng::GameObject> tut;  // the hint, until the first throw
  eng::Vec3 stoneAt{0, 0.25f, -23.5f};

  void start() override;
  void update() override;
  // The throw of a flick `dx` pixels across and `d` long (capped).
  void AddForceMove(float dx, float d);
  void serve();
  void hit();  // the stone went through the buoy

 private:
  FlickReader flicks_;
  float fall_ = 0;  // the buoy's lean, 0 upright .. 1 down
  float bob_ = 0;
  float serveIn_ = -1;  // >= 0: seconds until the next stone
};

}  // namespace calmora
