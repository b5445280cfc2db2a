#pragma once
// The dalgona candy: a finger on the pressed shape traces it with the needle; the line follows
// the finger, and every piece of the outline the finger passes over is scraped away. A shape
// whose pieces are all gone comes loose and drops out of the candy.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <cstdint>
#include <vector>

namespace eng {
class Camera;
class GameObject;
class LineRenderer;
class Rigidbody;
}  // namespace eng

namespace calmora {

class CandyCell;
class ToyPlay;
struct ToyFinger;

class TachKeoController : public eng::Component {
  ENG_COMPONENT(TachKeoController)
 public:
  ToyPlay* play = nullptr;
  eng::Ref<eng::Camera> cam;
  eng::Vec3 posLine;
  eng::Ref<eng::GameObject> lineObj;  // the line template (inactive)
  eng::Ref<eng::LineRenderer> line;
  bool isMove = false, isPaint = false;
  std::uint32_t layerMask = 1u << 9;  // the outline pieces
  std::vector<eng::Ref<eng::GameObject>> lines;
  eng::audio::ClipPtr crack;  // a piece of the outline scraped off

  void update() override;
  void OnSetPos(const ToyFinger& f);
  void OnReset(const ToyFinger& f);
  // Takes every line away (a new candy).
  void ClearLines();
};

// A cell of the candy with the outline pieces that hold it; with none left it falls.
class CandyCell : public eng::Component {
  ENG_COMPONENT(CandyCell)
 public:
  ToyPlay* play = nullptr;
  eng::Ref<TachKeoController> tachKeoController;
  std::vector<eng::Ref<eng::GameObject>> colliders;
  bool loose = false;

  void update() override;
  void Remove(eng::GameObject& piece);
};

// On an outline piece: the cell it holds.
class CandyCollider : public eng::Component {
  ENG_COMPONENT(CandyCollider)
 public:
  eng::Ref<CandyCell> candyCell;
};

}  // namespace calmora
