#pragma once
// Noughts and crosses against the block-table opponent. A tap on a free cell fades a cross in;
// when it has faded in the opponent answers with a nought, and when that has faded in the
// player may tap again. A line fades in over the board in the winner's colour before the board
// clears; a draw clears at once. Wins, draws and losses are counted for the visit.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/color.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/text_mesh.h"
#include "engine/scene/component.h"
#include "game/input/toy_finger.h"
#include "game/toys/chance/tris/tris_rules.h"

#include <array>

namespace calmora {

class ToyPlay;

class TrisController : public eng::Component {
  ENG_COMPONENT(TrisController)
 public:
  static constexpr float kMarkFade = 0.5f;
  static constexpr float kLineFade = 0.8f;

  tris::Board matrice{};
  std::array<eng::Color, 3> colori{};  // the winning line's colour by winner (1, 2)
  std::array<eng::Ref<eng::MeshRenderer>, 9> xObj, oObj;
  std::array<eng::Ref<eng::MeshRenderer>, 8> lineeVittoria;
  std::array<eng::audio::ClipPtr, 4> suoni;  // player wins, draw, opponent wins, a mark
  bool tuoTurno = true;
  bool cantTouch = false;
  bool vinto = false;
  int doveMetteNemico = -1;
  int pointW = 0, pointD = 0, pointL = 0;
  eng::Ref<eng::TextMesh> textW, textD, textL;
  ToyPlay* play = nullptr;

  void start() override;
  void update() override;

  // A tap on cell `val`.
  void CliccaHotspot(int val);
  void Reset();

 private:
  void place(int value, int cell);
  void checkBoard();
  void opponentMove();
  void showCounters();

  std::array<int, 3> shown_{-1, -1, -1};
  char buf_[3][16] = {};
};

// One cell of the grid: a press is the cell's button.
class TrisCell : public eng::Component {
  ENG_COMPONENT(TrisCell)
 public:
  int index = 0;
  eng::Ref<TrisController> controller;
  void Press(const ToyFinger&) {
    if (TrisController* c = controller.get()) c->CliccaHotspot(index);
  }
};

}  // namespace calmora
