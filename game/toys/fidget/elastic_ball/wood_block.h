#pragma once
// A wooden block knocked about by the elastic ball: a hit faster than `sogliaRumore` clacks,
// may bring up the model offer and raises the meter; a hit on a "Wall" buzzes. Sliding in
// contact (moving faster than 1 while turning slower than 1) for `sogliaSlide` seconds rasps.
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {
class Rigidbody2D;
}

namespace calmora {

class ElasticBallController;
class ToyPlay;

class WoodBlock : public eng::Component {
  ENG_COMPONENT(WoodBlock)
 public:
  ToyPlay* play = nullptr;
  eng::Ref<eng::Rigidbody2D> rigid;
  bool isRelax = true;
  eng::audio::ClipPtr suonoCubetto, suonoSlide;
  float slideTime = 0;
  float sogliaSlide = 0.25f;
  float sogliaRumore = 1.5f;
  bool isOffer = true;
  eng::Ref<ElasticBallController> elastic;

  void update() override;
  void onCollisionEnter2D(const eng::Collision2D& c) override;
  void onCollisionStay2D(const eng::Collision2D& c) override;
  void onCollisionExit2D(const eng::Collision2D& c) override;
};

}  // namespace calmora
