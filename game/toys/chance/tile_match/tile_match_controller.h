#pragma once
// The tile match game: 18 face-down tiles on a 3-column board, two turned at a time; a pair with
// the same picture stays up, two different pictures turn back, and when all nine pairs are found
// the board reshuffles and one action of the continue quota is counted.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace eng {
class Material;
class ParticleSystem;
}
namespace eng::ui {
class Text;
}

namespace calmora {

class TileMatch;
class ToyPlay;

class TileMatchController : public eng::Component {
  ENG_COMPONENT(TileMatchController)
 public:
  static constexpr int kTiles = 18;
  static constexpr int kPairs = 9;
  static constexpr int kColumns = 3;
  static constexpr float kLockSeconds = 1.4f;      // input lock after every second pick
  static constexpr float kTurnBackSeconds = 0.5f;  // a wrong pair turns back this long after landing
  static constexpr float kJumpDelay = 0.4f;        // after a reshuffle's lift

  eng::Ref<eng::ui::Text> txtCountDown;
  int countDown = 0;  // tiles turned in this game
  std::vector<eng::Ref<TileMatch>> tileMatches;
  std::vector<eng::Vec3> tileMatchePos;  // free slots while shuffling
  std::vector<eng::Vec3> posNew;         // each tile's shuffled slot, by tile index
  std::vector<std::shared_ptr<eng::Material>> tileImg;  // the nine pictures
  bool isFlipTwoObjects = false;
  int countFlipSusses = 0;  // pairs found in this game
  int idOne = -1, idTwo = -1;
  int countId = 0;
  bool isFirstOpenGame = false;
  int countSelect = 0;
  eng::audio::ClipPtr audioDin, audioWin;
  ToyPlay* play = nullptr;
  eng::Ref<eng::ParticleSystem> sparkles;  // a little burst over each found tile, and over all on a win
  static constexpr int kWinSparkles = 5;   // per tile when the game is won

  void start() override;

  // Deals the board: shuffled slots, pictures by pairs; after a win the tiles turn down, lift
  // and jump to their new slots.
  void StartNewGame();
  // A press on `tile` is taken: the toy is not paused, two tiles are not being shown, and the
  // tile is neither busy, found nor turning.
  bool CanSelect(const TileMatch& tile) const;
  // Counts an accepted pick; the second one starts the lock.
  void SelectObj();
  // A turned tile has landed showing picture `id`.
  void GetId(int id);

  // Board slot of tile index n.
  static eng::Vec3 SlotOf(int n);

 private:
  void showCount();
  void checkWin();
  void celebrate();
  void turnBackBusyTiles();
};

}  // namespace calmora
