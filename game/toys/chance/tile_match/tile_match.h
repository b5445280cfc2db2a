#pragma once
// One tile of the tile match: a rounded block whose picture side is up at angle 0 and down at
// 180 about the depth axis. A finger coming down on it (its ToyTouch) turns it face up and lifts
// it; when it lands it reports its picture to the controller.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"
#include "game/input/toy_finger.h"

#include <memory>

namespace eng {
class Material;
}

namespace calmora {

class TileMatchController;
class ToyPlay;

class TileMatch : public eng::Component {
  ENG_COMPONENT(TileMatch)
 public:
  static constexpr float kFaceUp = 0;
  static constexpr float kFaceDown = 180;
  static constexpr float kLiftHeight = 2;
  static constexpr float kLiftHalf = 0.2f;  // up, then down again
  static constexpr float kJumpSeconds = 0.5f;
  static constexpr float kJumpHeight = 1.2f;

  int id = 0;              // picture id 0 to 8
  bool isSusses = false;   // part of a found pair
  bool isWaiting = false;  // turned or busy: touches are ignored
  bool rotating = false;   // a turn runs
  float lerpDuration = 0.4f;
  eng::audio::ClipPtr audioSelect;
  eng::Ref<TileMatchController> controller;
  ToyPlay* play = nullptr;
  // Where the finger finds the tile: a box where it rests on the board, which follows its slot
  // but not its lift or turn, so a lifted tile never hides the one behind it.
  eng::Ref<eng::Transform> restZone;

  void update() override;

  // Wired to its ToyTouch's onPress.
  void Pick(const ToyFinger& finger);

  // The tile's picture (its third child's look).
  void SetPicture(const std::shared_ptr<eng::Material>& picture);
  const std::shared_ptr<eng::Material>& picture() const;

  // Turns to `angle` (face up 0, face down 180) over lerpDuration.
  void Turn(float angle);
  // Sets the angle at once, ending any turn.
  void SetAngle(float angle);
  float angle() const { return angle_; }
  // Up to kLiftHeight and back to the board; with `report` the controller hears its id on landing.
  void Lift(bool report);
  // Hops to a new board slot; the tile stays busy until it lands.
  void JumpTo(eng::Vec3 slot);
  // A small springy swell when the tile's pair is found.
  void Bounce();
  // Found tiles glow gold until the next deal.
  void SetFound(bool found);
  std::shared_ptr<eng::Material> bodyLook, foundLook;
  // Stops every move and turn of this tile.
  void StopMotion();

 private:
  float angle_ = kFaceDown;
  eng::TweenHandle motion_;  // the lift or jump under way; killed without its callbacks
};

}  // namespace calmora
