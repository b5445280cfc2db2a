#pragma once
// The tea in the cup: its surface stays level under the tilt (the pivot's turn) at the height
// of the liquid body, drawn each frame as the cup's inside below that line. While the straw's
// tip ("Point") is in it, the level falls and the slurp loops; at the bottom the cup is done.
#include "engine/audio/audio_clip.h"
#include "engine/audio/components/audio_source.h"
#include "engine/core/math/vec2.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace eng {
class Mesh;
}  // namespace eng

namespace calmora {

class BobaTeaController;
class ToyPlay;

class WaterBobatea : public eng::Component {
  ENG_COMPONENT(WaterBobatea)
 public:
  static constexpr float kEmpty = -1.5f;  // the body's local Y at which the cup is drunk

  ToyPlay* play = nullptr;
  eng::Ref<BobaTeaController> bobaTeaController;
  bool isDrink = false;
  eng::audio::ClipPtr audioDrink;  // looped while drinking
  float speed = 0.5f;              // the level's fall while drinking, units a second
  eng::Ref<eng::Transform> point;  // the straw's tip, tagged "Point"

  // The cup's inside in the liquid's plane, counter-clockwise (world X, Y).
  std::vector<eng::Vec2> inside;
  std::shared_ptr<eng::Mesh> body, surface;  // filled each frame, storage reused

  // The surface's height in the cup (world Y of the level line's middle) and its turn.
  float level() const;
  float angle() const;
  // Whether a world point lies in the tea.
  bool contains(eng::Vec2 p) const;

  void start() override;
  void update() override;
  void physicsUpdate() override;
  void onDisable() override;

 private:
  void rebuild();
  void setDrinking(bool on);
  std::vector<eng::Vec2> clipped_, band_;
  std::vector<eng::Vec3> pos_;
  std::vector<eng::Vec3> nrm_;
  std::vector<std::uint32_t> tris_;
  eng::Ref<eng::AudioSource> loop_;
  eng::Vec3 drawn_{1e9f, 0, 0};  // level, turn and place the meshes were last drawn for
};

}  // namespace calmora
