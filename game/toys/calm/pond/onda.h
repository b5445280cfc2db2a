#pragma once
// One ripple of the pond's pool: shown, it plays its pictures in turn, `velocita` seconds each,
// and after the last goes back to the pool (unless it loops).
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

  void onEnable() override;
  void update() override;

 private:
  size_t frame_ = 0;
  float timer_ = 0;
};

}  // namespace calmora
