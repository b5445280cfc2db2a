/*
 * Plays the game as a chain of taps, fades and callbacks. A mark enters matrice at once, but the
 * turn passes only when its fade completes; until then cantTouch blocks taps. update() polls
 * tuoTurno to start the opponent's move and keeps the counters current. A won board waits for the
 * line's fade to call Reset, while a draw resets straight away.
 */
#include "game/toys/chance/tris/tris_controller.h"

#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween_value.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"

#include <cstdio>

namespace calmora {
namespace {

void setAlpha(eng::MeshRenderer& r, float a) { r.material().color.a = a; }

// Shows `r` fully transparent and fades it in; `done` runs when it is opaque.
void fadeIn(eng::MeshRenderer& r, float seconds, std::function<void()> done) {
  r.gameObject().setActive(true);
  setAlpha(r, 0);
  eng::Ref<eng::MeshRenderer> ref(&r);
  // If the renderer is gone, the getter reports the target value 1 and the setter does nothing, so
  // the tween can run out harmlessly.
  eng::tween::to([ref] { return ref ? ref->material().color.a : 1.0f; },
                 [ref](float a) {
                   if (ref) setAlpha(*ref, a);
                 },
                 1.0f, seconds)
      .setTarget(r)
      .onComplete(std::move(done));
}

}  // namespace

void TrisController::start() {
  Reset();
  showCounters();
}

void TrisController::update() {
  if (!play) return;
  // Runs once per turn, because opponentMove sets tuoTurno back to true in the same call.
  if (!tuoTurno) opponentMove();
  showCounters();
}

void TrisController::CliccaHotspot(int val) {
  if (val < 0 || val > 8 || !play || play->paused()) return;
  if (cantTouch || !tuoTurno || matrice[static_cast<std::size_t>(val)] != tris::kEmpty) return;
  play->buzz();
  place(tris::kPlayer, val);
  checkBoard();
}

void TrisController::place(int value, int cell) {
  // Stays set through the cross's fade and the opponent's reply; the end of the nought's fade
  // clears it.
  cantTouch = true;
  const auto c = static_cast<std::size_t>(cell);
  eng::MeshRenderer* mark = (value == tris::kPlayer ? xObj : oObj)[c].get();
  eng::Ref<TrisController> self(this);
  if (mark)
    fadeIn(*mark, kMarkFade, [self, value] {
      // A fade that ends after the board was cleared still hands the turn over: after a draw
      // the opponent opens the next game.
      if (!self || self->vinto) return;
      if (value == tris::kPlayer) {
        self->tuoTurno = false;
      } else {
        self->tuoTurno = true;
        self->cantTouch = false;
      }
    });
  play->sfx(suoni[3], {.randomPitch = 0.2f});
  matrice[c] = value;
  play->figures().add(value == tris::kPlayer ? "crosses" : "noughts");
}

void TrisController::opponentMove() {
  // On a full board tris::opponentMove would return -1, which place would use as an index.
  if (vinto || tris::full(matrice)) return;
  // Draws that hit a taken cell are rejected inside tris::opponentMove, which asks again.
  const int cell = tris::opponentMove(matrice, [] { return eng::Random::global().range(0, 9); });
  doveMetteNemico = cell;
  place(tris::kOpponent, cell);
  tuoTurno = true;  // taps stay blocked until the nought has faded in
  checkBoard();
}

void TrisController::checkBoard() {
  // Tested before the full board, so a ninth mark that completes a line counts as a win, not a
  // draw.
  if (auto win = tris::winningLine(matrice)) {
    eng::Ref<TrisController> self(this);
    if (eng::MeshRenderer* line = lineeVittoria[static_cast<std::size_t>(win->line)].get()) {
      eng::Color c = colori[static_cast<std::size_t>(win->winner)];
      line->material().color = c;
      fadeIn(*line, kLineFade, [self] {
        if (self) self->Reset();
      });
    }
    if (win->winner == tris::kOpponent) {
      ++pointL;
      play->sfx(suoni[2]);
    } else {
      ++pointW;
      play->buzz();
      play->sfx(suoni[0]);
    }
    tuoTurno = true;
    cantTouch = true;
    // Makes the last mark's fade callback return early. That fade takes 0.5 seconds and the line's
    // 0.8, so the flag is still set when the mark finishes and the turn stays put until Reset.
    vinto = true;
    return;
  }
  if (tris::full(matrice)) {
    ++pointD;
    play->sfx(suoni[1]);
    Reset();
  }
}

// Clears the board and the turn state but keeps the three scores, which run on from game to game.
void TrisController::Reset() {
  tuoTurno = true;
  cantTouch = false;
  for (std::size_t i = 0; i < 9; ++i) {
    if (auto* x = xObj[i].get()) x->gameObject().setActive(false);
    if (auto* o = oObj[i].get()) o->gameObject().setActive(false);
  }
  for (auto& l : lineeVittoria)
    if (auto* r = l.get()) r->gameObject().setActive(false);
  matrice.fill(tris::kEmpty);
  vinto = false;
}

void TrisController::showCounters() {
  const int values[3] = {pointW, pointD, pointL};
  eng::TextMesh* labels[3] = {textW.get(), textD.get(), textL.get()};
  for (int i = 0; i < 3; ++i) {
    // shown_ starts at -1, so the first call writes the zeros; later a label is rewritten only
    // when its number changes.
    if (shown_[static_cast<std::size_t>(i)] == values[i] || !labels[i]) continue;
    shown_[static_cast<std::size_t>(i)] = values[i];
    std::snprintf(buf_[i], sizeof buf_[i], "%d", values[i]);
    labels[i]->text = buf_[i];
  }
  if (play) {
    ToyFigures& f = play->figures();
    f.set("wins", pointW);
    f.set("draws", pointD);
    f.set("losses", pointL);
  }
}

}  // namespace calmora
