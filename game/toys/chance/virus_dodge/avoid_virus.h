#pragma once
// The virus dodge: viruses appear at random on the field after `spawnDelay` and then every
// `spawnInterval` seconds and chase the hero; each one spawned while the hero is free scores.
// The spawner keeps its beat after a hit: its next step shows the restart button and the
// game-over text instead of a virus. Viruses come from a pool made with the scene.
#include "engine/render/components/text_mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/toys/common/throw_pool.h"

namespace calmora {

class PlayerVirusController;
class ToyPlay;

class AvoidVirus : public eng::Component {
  ENG_COMPONENT(AvoidVirus)
 public:
  static constexpr float kFloorY = -16.5f;
  static constexpr float kMinX = -10, kMaxX = 10.5f, kMinZ = -40.3f, kMaxZ = -2.5f;

  ThrowPool viruss;  // the viruses, in play or parked
  float spawnDelay = 2;
  float spawnInterval = 1.5f;
  eng::Ref<PlayerVirusController> playerController;
  int score = 0;
  eng::Ref<eng::GameObject> buttonRestart;
  eng::Ref<eng::GameObject> text;  // "GAME OVER"
  eng::Ref<eng::TextMesh> showScore;
  ToyPlay* play = nullptr;

  void start() override;
  void update() override;
  void SpawnStep();
  void ReStart();

 private:
  float nextSpawn_ = 0;
  int shownScore_ = -1;
  char scoreText_[16] = "0";
};

}  // namespace calmora
