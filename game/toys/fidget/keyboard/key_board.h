#pragma once
// The keyboard toy's controller: keeps one keyboard in play (a copy of the chosen design's
// template), the typed text with its "|" cursor shown on the screen above the keys, the delete
// key's repeat (one repeat at a time, in real time) and the arrows that step through the designs.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/sched/routine.h"
#include "engine/tween/tween_handle.h"
#include "game/app/play/design_picker.h"
#include "game/toys/common/item_swap.h"

#include <string>
#include <string_view>

namespace eng {
class TextMesh;
}

namespace calmora {

class ToyPlay;
struct ToyFinger;

class KeyBoard : public eng::Component {
  ENG_COMPONENT(KeyBoard)
 public:
  static constexpr std::string_view kCursor = "|";
  static constexpr int kShownLines = 3;
  static constexpr int kShownCodePoints = 96;

  ToyPlay* play = nullptr;
  eng::Ref<eng::TextMesh> scritta;  // shows the tail of `text`
  std::string text{kCursor};
  float tempoRipetizione = 0.15f;
  bool debug = false;
  ItemSwap keyBoards;  // the design templates; the copy in play is "Keyboard"
  eng::Ref<DesignPicker> picker;
  int indexKeyBoard = 0;
  float slideDistance = 3.5f;

  void OnEarned(int id);
  void Scrivi(const std::string& lettera);
  void Capo();
  void Cancella();
  void StartCancella();
  void StopCancella();
  void OnClickSelectKeyBoardLeft();
  void OnClickSelectKeyBoardRight();
  void CheckKeyBoard();

  // The arrows' taps.
  void ArrowLeft(const ToyFinger&) { OnClickSelectKeyBoardLeft(); }
  void ArrowRight(const ToyFinger&) { OnClickSelectKeyBoardRight(); }

  bool repeating() const { return cancelleRepeat.running(); }
  int design() const { return design_; }
  eng::GameObject* itemSp() const { return keyBoards.current(); }

  void start() override;
  void update() override;
  void onDisable() override;

 private:
  eng::Routine repeatDelete();
  bool locked(int id) const;
  bool oneFinger() const;
  void show();
  eng::RoutineHandle cancelleRepeat;
  eng::TweenHandle slide_;
  int slideFrom_ = 0;  // where the next keyboard comes in from: +1 the right, -1 the left
  int design_ = -1;
};

}  // namespace calmora
