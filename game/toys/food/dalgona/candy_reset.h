#pragma once
// Serves a fresh candy two seconds after its shape came loose: the shape back in its place,
// its outline whole and the needle's lines gone.
#include "engine/core/math/quat.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

namespace eng {
class GameObject;
}

namespace calmora {

class CandyCell;
class TachKeoController;
class ToyPlay;

class CandyReset : public eng::Component {
  ENG_COMPONENT(CandyReset)
 public:
  ToyPlay* play = nullptr;
  eng::Ref<CandyCell> cell;
  eng::Ref<TachKeoController> controller;
  std::vector<eng::Ref<eng::GameObject>> pieces;
  eng::Vec3 home;
  eng::Quat homeRotation;

  void start() override;
  void update() override;

 private:
  float wait_ = -1;
};

}  // namespace calmora
