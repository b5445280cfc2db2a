#pragma once
// A state machine of clips on one object. States have a clip, a loop flag and a speed; the
// first state added is the default. play(name) starts a state from time 0 unless it is already
// the current, still running state (pass restart = true to force it). Bool parameters drive
// transitions; a transition with an exit time waits until the state's normalised time reaches
// it. Re-activating the object returns to the default state with parameters at their defaults.
// Events fire once each time the play-head crosses them, loops included, and call the named
// operations of components on this object (see animation_bindings.h).
#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_runtime.h"
#include "engine/scene/component.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct AnimatorCondition {
  std::string parameter;
  bool value = true;
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<AnimationClip> clip;
  bool loop = false;
  float speed = 1;
};

class Animator : public Component, public AnimationStepper {
  ENG_COMPONENT(Animator)
 public:
  Animator() = default;
  Animator(const Animator& o);

  float speed = 1;
  bool useUnscaledTime = false;

  AnimatorState& addState(std::string_view name, std::shared_ptr<AnimationClip> clip, bool loop = false, float speed = 1);
  void setDefaultState(std::string_view name);
  // From `from` to `to` when every condition holds; with an exit time (normalised, 1 = the
  // clip's end) only once the state has played that far. A transition without conditions needs
  // an exit time.
  void addTransition(std::string_view from, std::string_view to, std::vector<AnimatorCondition> conditions = {},
                     std::optional<float> exitTime = std::nullopt);
  // From whichever state is current (except `to` itself) when the conditions hold.
  void addAnyStateTransition(std::string_view to, std::vector<AnimatorCondition> conditions);
  void addBool(std::string_view name, bool defaultValue = false);

  void setBool(std::string_view name, bool value);  // unknown names: logged, ignored
  bool getBool(std::string_view name) const;

  void play(std::string_view state, bool restart = false);
  bool hasState(std::string_view name) const { return find(name) >= 0; }
  // "" when there are no states.
  const std::string& currentState() const;
  bool isInState(std::string_view name) const { return currentState() == name; }
  // Seconds into the current state (not wrapped), and the same over the clip's length.
  float stateTime() const { return static_cast<float>(time_); }
  float normalizedTime() const;
  // Looping, or not yet at its clip's end.
  bool isRunning() const;
  float clipLength(std::string_view state) const;

  void animate(float dt, float unscaledDt) override;
  std::uint64_t animationOrder() const override { return creationOrder(); }

  void onEnable() override;
  void onDisable() override;

 private:
  struct Transition {
    int from;  // -1: any state
    int to;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;
  };
  struct Param {
    std::string name;
    bool value, defaultValue;
  };
  int find(std::string_view name) const;
  const Param* param(std::string_view name) const;
  void enter(int state, double time);
  bool conditionsHold(const Transition& t) const;
  void advance(double seconds);
  void fireEvents(double from, double to);
  void warnOnce(std::string_view what, std::string_view name);

  std::vector<AnimatorState> states_;
  std::vector<Transition> transitions_;
  std::vector<Param> params_;
  std::vector<std::string> warned_;
  int default_ = -1;
  int current_ = -1;
  double time_ = 0;
  bool fresh_ = true;  // events at exactly the state's start time still due
};

}  // namespace eng
