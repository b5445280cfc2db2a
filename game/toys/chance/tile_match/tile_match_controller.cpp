/*
 * Holds the rules of the tile match: dealing, counting picks, comparing pairs and starting over
 * after a win. An accepted press goes through CanSelect and SelectObj, and the tile's landing then
 * calls GetId, where every second call settles a pair. A matching pair is marked found and may end
 * the game, which deals again at once; a different pair is turned back by a delayed call. Input is
 * held off by the timed lock and by the tiles' own isWaiting, isSusses and rotating flags.
 */
#include "game/toys/chance/tile_match/tile_match_controller.h"

#include "engine/core/random.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/chance/tile_match/tile_match.h"

#include <string>

namespace calmora {

void TileMatchController::start() { StartNewGame(); }

eng::Vec3 TileMatchController::SlotOf(int n) {
  // Tile 7 is column 1, row 2, which gives x = -1.5 + 1.6 = 0.1 and z = 3.2.
  const int column = n % kColumns, row = n / kColumns;
  return {-1.5f + 1.6f * static_cast<float>(column), 0, 1.6f * static_cast<float>(row)};
}

void TileMatchController::StartNewGame() {
  idOne = idTwo = -1;
  countFlipSusses = 0;
  countDown = 0;
  showCount();
  countId = 0;
  posNew.clear();

  tileMatchePos.clear();
  for (int n = 0; n < kTiles; ++n) tileMatchePos.push_back(SlotOf(n));
  for (int n = 0; n < kTiles; ++n) {
    int pick = eng::Random::global().range(0, static_cast<int>(tileMatchePos.size()));
    posNew.push_back(tileMatchePos[static_cast<std::size_t>(pick)]);
    // A drawn slot leaves the list, so no two tiles share one.
    tileMatchePos.erase(tileMatchePos.begin() + pick);
  }

  const bool firstDeal = !isFirstOpenGame;
  for (int n = 0; n < static_cast<int>(tileMatches.size()); ++n) {
    TileMatch* tile = tileMatches[static_cast<std::size_t>(n)].get();
    if (!tile) continue;
    // Neighbours in the list share a picture: tiles 0 and 1 get id 0, tiles 16 and 17 get id 8.
    tile->id = n / 2;
    if (tile->id < static_cast<int>(tileImg.size())) tile->SetPicture(tileImg[static_cast<std::size_t>(tile->id)]);
    tile->isWaiting = true;
    if (firstDeal) {
      tile->StopMotion();
      // posNew holds kTiles slots, so tileMatches must not be longer than that.
      tile->transform().setLocalPosition(posNew[static_cast<std::size_t>(n)]);
      tile->SetAngle(TileMatch::kFaceDown);
      tile->isWaiting = false;
    } else {
      tile->SetFound(false);
      tile->Turn(TileMatch::kFaceDown);
      tile->Lift(false);
    }
  }
  if (!firstDeal) {
    // Named, so it dies with the scene; the tiles stay busy until they land on their new slots.
    callLater("jump", kJumpDelay, [this] {
      for (std::size_t n = 0; n < tileMatches.size() && n < posNew.size(); ++n)
        if (TileMatch* tile = tileMatches[n].get()) tile->JumpTo(posNew[n]);
    });
  }
  isFirstOpenGame = true;
}

bool TileMatchController::CanSelect(const TileMatch& tile) const {
  if (play->paused()) return false;
  if (isFlipTwoObjects) return false;
  return !tile.isWaiting && !tile.isSusses && !tile.rotating;
}

void TileMatchController::SelectObj() {
  ++countDown;
  showCount();
  play->relax();
  if (++countSelect > 1) {
    countSelect = 0;
    isFlipTwoObjects = true;
    // Counted from the second press: landing takes 0.4 s, the wait before turning back 0.5 s and
    // the turn 0.4 s, so 1.3 s fit inside the 1.4 s lock. A much shorter lock could let a third
    // tile be picked and turned back with the pair.
    callLater("unlock", kLockSeconds, [this] { isFlipTwoObjects = false; });
  }
}

void TileMatchController::GetId(int id) {
  if (countId == 0) {
    idOne = id;
    countId = 1;
    return;
  }
  idTwo = id;
  countId = 0;
  if (idTwo == idOne) {
    for (auto& ref : tileMatches)
      if (TileMatch* tile = ref.get(); tile && tile->id == id) {
        tile->SetFound(true);
        tile->Bounce();
        if (auto* s = sparkles.get()) {
          s->transform().setPosition(tile->transform().position() + eng::Vec3{0, 0.35f, 0});
          s->emit(12);
        }
      }
    ++countFlipSusses;
    play->figures().add("pairsFound");
    play->sfx(audioDin);
    checkWin();
  } else {
    callLater("turnBack", kTurnBackSeconds, [this] { turnBackBusyTiles(); });
    idOne = idTwo = -1;
  }
  play->buzz();
}

void TileMatchController::checkWin() {
  if (countFlipSusses <= kPairs - 1) return;
  celebrate();
  StartNewGame();
  play->sfx(audioWin);
  play->figures().add("gamesFinished");
  play->countAction();
}

void TileMatchController::celebrate() {
  // The whole board bursts into sparkles and hops once before it deals again.
  auto* s = sparkles.get();
  for (auto& ref : tileMatches) {
    TileMatch* tile = ref.get();
    if (!tile) continue;
    tile->Bounce();
    if (!s) continue;
    s->transform().setPosition(tile->transform().position() + eng::Vec3{0, 0.5f, 0});
    s->emit(kWinSparkles);
  }
}

void TileMatchController::turnBackBusyTiles() {
  for (auto& ref : tileMatches) {
    TileMatch* tile = ref.get();
    if (!tile || !tile->isWaiting) continue;
    // A found tile still has isWaiting set from its pick, so without this test it would be turned
    // down again.
    if (tile->isSusses) {
      tile->SetAngle(TileMatch::kFaceUp);
      continue;
    }
    tile->Lift(false);
    if (!tile->rotating) tile->Turn(TileMatch::kFaceDown);
    // No longer busy, but CanSelect still refuses the tile until its turn ends.
    tile->isWaiting = false;
  }
}

void TileMatchController::showCount() {
  if (auto* t = txtCountDown.get()) t->setText(std::to_string(countDown));
}

}  // namespace calmora
