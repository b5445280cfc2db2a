#pragma once
// The design (skin) picker that skin-using toys share. Design 0 is free; a locked design is
// unlocked by a rewarded video named <toy id>_<index + 1> and stays recorded through the hub's
// unlock store. Each design's button holds its locked badge (active while locked) and, as its
// child number 1, the selection mark: pure white on the chosen design, pure red on the others.
#include "engine/core/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

#include <functional>
#include <string>
#include <vector>

namespace calmora {

class DesignPicker : public eng::Component {
  ENG_COMPONENT(DesignPicker)
 public:
  // The selection ring's tints: a soft warm rim on every design, the theme's teal on the chosen
  // one (a dark or red rim read as an error).
  static constexpr eng::Color kMarkOther{0.902f, 0.859f, 0.804f, 1};
  static constexpr eng::Color kMarkChosen{0.30f, 0.74f, 0.68f, 1};
  std::vector<eng::Ref<eng::GameObject>> iconRewards;
  std::string mode;       // the unlock list ("" for most toys)
  std::string nameEvent;  // the reward's analytics event, e.g. "model_POPIT"
  bool initOnStart = true;
  // Whether Init chooses design 0; a toy that adds what is picked (a topping) starts with none.
  bool chooseFirst = true;
  // Asked before a choice counts (and before any video): a toy may turn a pick down, e.g. a
  // topping already in the glass. None: every pick counts.
  std::function<bool(int)> canChoose;
  // The toy's own action for a chosen design (wired in the scene: the design's index).
  eng::Event<int> onEarned;

  void start() override;

  // Hides the badges of designs already earned, then chooses design 0 (or, without
  // chooseFirst, marks none as chosen).
  void Init();
  // Every selection mark back to the not-chosen colour.
  void ClearMarks();
  // Bound to design id's button.
  void OnClickChooseItem(int id);
  // Makes design id the chosen one: the toy's action, badge hidden, marks, recorded as earned.
  void OnEarned(int id);
  int selected() const { return selected_; }
  bool isLocked(int id) const;

  // The model offer's checks (counted action / every frame); they do nothing until the offer
  // is installed, and then offer a still-locked design whose reward runs OnEarned.
  void CheckModelOfferBuyCount(std::function<void()> callBack = nullptr);
  void CheckModelOfferBuyTime(std::function<void()> callBack = nullptr, int isType = 0);

  using Badges = std::vector<eng::Ref<eng::GameObject>>;
  struct ModelOffer {
    std::function<void(const Badges& iconRewards, std::function<void()> callBack, std::function<void(int)> callSs)>
        byCount;
    std::function<void(const Badges& iconRewards, std::function<void()> callBack, std::function<void(int)> callSs,
                       int isType)>
        byTime;
    // Builds the running toy's offer ahead, so the first check in play has nothing to make.
    std::function<void()> prepare;
  };
  static ModelOffer& modelOffer();

 private:
  int selected_ = -1;
};

}  // namespace calmora
