#pragma once
// The bouncing logo: pushed once at the start, it flies about the screen with no gravity and no
// loss, and every wall it meets plays a note, turns it the next colour and raises the relax
// meter. It stands still while the hub is paused and flies on afterwards.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vec2.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

namespace eng {
class Camera;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace eng

namespace calmora {

class ToyPlay;

class Dvd : public eng::Component {
  ENG_COMPONENT(Dvd)
 public:
  ToyPlay* play = nullptr;
  eng::Ref<eng::Camera> cam;
  float force = 200;
  int index = 0;
  std::vector<eng::Color> colors{{0, 0, 0, 1}, {0, 0, 1, 1}, {1, 0, 0, 1}, {0, 1, 0, 1},
                                 {1, 0.92f, 0.016f, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}, {0.5f, 0.5f, 0.5f, 1}};
  eng::audio::ClipPtr sound;
  // The note of each wall rises and falls along a pentatonic run, so the bounces make a tune
  // instead of one repeated blip (semitones, one per colour step).
  std::vector<int> notes{0, 2, 4, 7, 9, 7, 4, 2};
  eng::Ref<eng::Rigidbody2D> body;
  eng::Ref<eng::SpriteRenderer> image;

  void start() override;
  void update() override;
  void onCollisionEnter2D(const eng::Collision2D& c) override;

  eng::Color color() const;

 private:
  void paint();
  bool frozen_ = false;
  float speed_ = 0;  // the push's speed, kept through every bounce
  eng::Vec2 held_;  // the velocity kept while paused
};

}  // namespace calmora
