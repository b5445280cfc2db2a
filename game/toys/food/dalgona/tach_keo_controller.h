#pragma once
// The dalgona candy: a finger on the candy traces the pressed shape with the needle; the line
// follows the finger, and every piece of the outline the finger passes over is scraped away. A
// cell of the candy whose pieces are all gone comes loose and drops out.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/toys/common/line_pool.h"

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
  eng::audio::ClipPtr crack;  // a piece of the outline scraped off

  // Lines are made once and used in turn (the oldest is taken back when all are out), each with
  // room for a long trace, so tracing allocates nothing.
  static constexpr int kLines = 24;
  static constexpr int kLinePoints = 1200;
  int linesShown() const { return pool_.inUse(); }

  void start() override;
  void update() override;
  void OnSetPos(const ToyFinger& f);
  void OnReset(const ToyFinger& f);
  // Takes every line away (a new candy).
  void ClearLines();

 private:
  LinePool pool_;
};

// A cell of the candy with the outline pieces that hold it; with none left it falls.
class CandyCell : public eng::Component {
  ENG_COMPONENT(CandyCell)
 public:
  ToyPlay* play = nullptr;
  eng::Ref<TachKeoController> tachKeoController;
  std::vector<eng::Ref<eng::GameObject>> colliders;
  bool loose = false;
  eng::audio::ClipPtr snap;  // the chunk breaking off

  void update() override;
  void Remove(eng::GameObject& piece);
};

// On an outline piece: the cell it holds.
class CandyCollider : public eng::Component {
  ENG_COMPONENT(CandyCollider)
 public:
  eng::Ref<CandyCell> candyCell;
  eng::Ref<eng::GameObject> split;  // the crack left in the candy where this piece was
};

}  // namespace calmora
