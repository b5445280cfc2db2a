#pragma once
// Once every chunk round the pressed shape has come loose the shape is out: it chimes and swells
// a moment, and two seconds later a fresh candy is served: the chunks back in their places, the
// outline whole, its cracks and the needle's lines gone.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/quat.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace calmora {

class CandyCell;
class TachKeoController;
class ToyPlay;

class CandyReset : public eng::Component {
  ENG_COMPONENT(CandyReset)
 public:
  ToyPlay* play = nullptr;
  std::vector<eng::Ref<CandyCell>> cells;
  eng::Ref<TachKeoController> controller;
  eng::Ref<eng::Transform> shape;
  std::vector<eng::Ref<eng::GameObject>> pieces;
  eng::audio::ClipPtr snap, freed;

  bool shapeOut() const { return wait_ >= 0; }

  void start() override;
  void update() override;

 private:
  void serve();

  struct Home {
    eng::Vec3 position;
    eng::Quat rotation;
  };
  std::vector<Home> homes_;
  float wait_ = -1;
};

}  // namespace calmora
