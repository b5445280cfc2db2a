#include "game/toys/fidget/keyboard/key_board.h"

#include "engine/core/text_edit.h"
#include "engine/render/components/text_mesh.h"
#include "engine/scene/transform.h"
#include "engine/sched/waits.h"
#include "engine/tween/tween_ops.h"
#include "game/app/play/design_picker.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"

#include <algorithm>

namespace calmora {

void KeyBoard::start() {
  play->setMultiTouch(true);  // several fingers press several keys
  show();
}

void KeyBoard::update() {
  if (!play->paused()) play->modelOfferByTime();
}

void KeyBoard::onDisable() { StopCancella(); }

void KeyBoard::OnEarned(int id) {
  slide_.kill();
  eng::GameObject* board = keyBoards.swapTo(id);
  if (!board) return;
  indexKeyBoard = id;
  design_ = id;
  play->figures().set("design", id);
  // An arrow slides the new keyboard in from the side it points away from.
  if (slideFrom_ != 0) {
    eng::Transform& t = board->transform();
    const float rest = t.localPosition().x;
    t.setLocalPosition(t.localPosition() + eng::Vec3{slideDistance * static_cast<float>(slideFrom_), 0, 0});
    slide_ = eng::tween::moveLocalX(t, rest, 0.25f).ease(eng::Ease::OutCubic);
    slideFrom_ = 0;
  }
}

void KeyBoard::Scrivi(const std::string& lettera) {
  if (lettera == "return") {
    Capo();
  } else if (lettera == "delete") {
    if (oneFinger() || debug) Cancella();
    return;
  } else {
    eng::text::popBack(text);
    text += lettera;
    text += kCursor;
    show();
  }
  play->figures().add("keys");
}

void KeyBoard::Capo() {
  eng::text::popBack(text);
  text += '\n';
  text += kCursor;
  show();
}

void KeyBoard::Cancella() {
  // Whole code points: an accented letter goes in one delete, never half of it.
  if (eng::text::deleteBeforeCursor(text, kCursor)) {
    play->figures().add("deletes");
    show();
  }
}

bool KeyBoard::oneFinger() const {
  // The mouse counts as one finger, so delete works on a desktop too.
  int down = 0;
  for (const ToyFinger& f : play->fingers())
    if (!f.ended) ++down;
  return down == 1;
}

void KeyBoard::StartCancella() {
  if (play->paused() || !(oneFinger() || debug)) return;
  // A second start would leave the first repeat running with nothing left to stop it.
  StopCancella();
  cancelleRepeat = startRoutine(repeatDelete());
}

void KeyBoard::StopCancella() { stopRoutine(cancelleRepeat); }

eng::Routine KeyBoard::repeatDelete() {
  for (;;) {
    co_await eng::realSeconds(tempoRipetizione);
    if (!play->paused()) Cancella();
  }
}

void KeyBoard::OnClickSelectKeyBoardLeft() {
  if (play->paused()) return;
  const int n = static_cast<int>(keyBoards.templates.size());
  if (n == 0) return;
  // Locked designs are passed over: the arrows browse the keyboards the player has.
  do indexKeyBoard = indexKeyBoard + 1 >= n ? 0 : indexKeyBoard + 1;
  while (locked(indexKeyBoard));
  slideFrom_ = 1;
  CheckKeyBoard();
}

void KeyBoard::OnClickSelectKeyBoardRight() {
  if (play->paused()) return;
  const int n = static_cast<int>(keyBoards.templates.size());
  if (n == 0) return;
  do indexKeyBoard = indexKeyBoard - 1 < 0 ? n - 1 : indexKeyBoard - 1;
  while (locked(indexKeyBoard));
  slideFrom_ = -1;
  CheckKeyBoard();
}

bool KeyBoard::locked(int id) const {
  // Design 0 is always free, so a search for an unlocked one ends.
  const DesignPicker* p = picker.get();
  return id != 0 && p && p->isLocked(id);
}

// The design at the index takes the place of the one in play, so one keyboard shows at a time.
void KeyBoard::CheckKeyBoard() {
  if (DesignPicker* p = picker.get()) {
    p->OnClickChooseItem(indexKeyBoard);
  } else {
    OnEarned(indexKeyBoard);
  }
  slideFrom_ = 0;
}

void KeyBoard::show() {
  eng::TextMesh* label = scritta.get();
  if (!label) return;
  // The screen shows the last lines only; the text itself keeps everything typed.
  std::size_t from = text.size();
  int lines = 0;
  while (from > 0) {
    const std::size_t prev = eng::text::previousCodePoint(text, from);
    if (text[prev] == '\n' && ++lines >= kShownLines) break;
    from = prev;
  }
  std::size_t cut = text.size();
  for (int n = 0; n < kShownCodePoints && cut > from; ++n) cut = eng::text::previousCodePoint(text, cut);
  cut = std::max(cut, from);
  label->text = text.substr(cut);
}

}  // namespace calmora
