#pragma once
// The maze's goal: the ball rolling in plays the jingle, deals a new maze and counts one action
// toward the continue popup.
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace calmora {

class MazeMap;
class ToyPlay;

class MazeCollider : public eng::Component {
  ENG_COMPONENT(MazeCollider)
 public:
  ToyPlay* play = nullptr;
  eng::Ref<MazeMap> labirinto;
  eng::audio::ClipPtr suonoVittoria;

  void onTriggerEnter2D(eng::Collider2D& other) override;
  void update() override;

 private:
  bool reached_ = false;  // the new maze is dealt after the physics step that saw the goal
};

}  // namespace calmora
