#pragma once
// The kaleidoscope: the camera's picture goes through the kaleidoscope screen effect, its
// pattern turning and its wedges' picture sliding slowly; a tap gives the pattern more wedges.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <memory>

namespace eng {
class Material;
class PostEffect;
}  // namespace eng

namespace calmora {

class ToyPlay;
struct ToyFinger;

class Mirror : public eng::Component {
  ENG_COMPONENT(Mirror)
 public:
  ToyPlay* play = nullptr;
  float velocitaOffset = 9;  // degrees per second
  float velocitaRoll = 14;
  int _repeat = 6;
  float _offset = 0, _roll = 0;  // degrees, 0 to 360
  bool _symmetry = true;
  eng::Ref<eng::PostEffect> effect;  // on the camera

  void start() override;
  void update() override;
  // A tap anywhere: the next wedge count of 6, 8, 10, 12.
  void NextPattern();
  const std::shared_ptr<eng::Material>& material() const { return _material; }

 private:
  void apply();
  std::shared_ptr<eng::Material> _material;
};

}  // namespace calmora
