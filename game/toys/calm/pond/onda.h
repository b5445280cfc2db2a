#pragma once
// One ripple of the pond's pool: started, it plays its pictures in turn, `velocita` seconds each,
// and after the last goes back to the pool (unless it loops), waiting out of sight: switching
// it off and on would cost every ripple.
#include "engine/core/math/vec3.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <memory>
#include <vector>

namespace eng {
class SpriteRenderer;
}

namespace calmora {

class ToyPlay;

class Onda : public eng::Component {
  ENG_COMPONENT(Onda)
 public:
  ToyPlay* play = nullptr;
  float velocita = 0.1f;
  bool loop = false;
  std::vector<std::shared_ptr<eng::Sprite>> sprites;
  eng::Ref<eng::SpriteRenderer> spriteRenderer;

  void Play(eng::Vec3 at);
  bool playing() const { return playing_; }
  void update() override;

 private:
  bool playing_ = false;
  size_t frame_ = 0;
  float timer_ = 0;
};

}  // namespace calmora
