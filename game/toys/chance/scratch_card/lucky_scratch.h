#pragma once
// The deck of scratch cards: one card shows at a time; the next button moves on to the next
// card (after the last comes the first).
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

namespace eng {
class GameObject;
}

namespace calmora {

class ScratchT;
class ToyPlay;

class LuckyScratch : public eng::Component {
  ENG_COMPONENT(LuckyScratch)
 public:
  ToyPlay* play = nullptr;
  std::vector<eng::Ref<eng::GameObject>> scratch;
  int i = 0;
  int point = 0;

  void start() override;
  void NextScratch();
  // The next button: clears the card shown and deals the next one.
  void Next();
  void Tap(const struct ToyFinger&) { Next(); }
  ScratchT* current() const;

 private:
  void show();
};

}  // namespace calmora
