/*
 * Plays one state at a time from a list of clip states and moves between them by bool parameters
 * and exit times. Each frame animate() turns the delta into seconds for the current state, and
 * advance() spends them: it finds the earliest transition due, fires the events up to that point,
 * samples the clip onto the object, then enters the next state with what is left. Transitions
 * refer to states by index, so states are never removed or reordered.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace eng {
namespace {
// Bounds the loop in advance(), where transitions without an exit time could otherwise keep
// cycling within one frame.
constexpr int kMaxTransitionsPerStep = 4;
const std::string kNoState;
}  // namespace

// Copies the setup only: current_, time_ and the list of logged names are left at their defaults,
// so a copy starts with no current state.
Animator::Animator(const Animator& o)
    : Component(o), speed(o.speed), useUnscaledTime(o.useUnscaledTime), states_(o.states_),
      transitions_(o.transitions_), params_(o.params_), default_(o.default_) {}

int Animator::find(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

const Animator::Param* Animator::param(std::string_view name) const {
  for (const Param& p : params_)
    if (p.name == name) return &p;
  return nullptr;
}

void Animator::warnOnce(std::string_view what, std::string_view name) {
  // Matches on the name alone, so a second kind of problem with the same name is not logged.
  for (const std::string& w : warned_)
    if (w == name) return;
  warned_.emplace_back(name);
  log::warn("Animator on '{}': {} '{}'", gameObject().name(), what, name);
}

AnimatorState& Animator::addState(std::string_view name, std::shared_ptr<AnimationClip> clip, bool loop, float stateSpeed) {
  int i = find(name);
  // A known name is overwritten in place, keeping its index and so the transitions that use it.
  if (i < 0) {
    states_.push_back(AnimatorState{std::string(name), nullptr, false, 1});
    i = static_cast<int>(states_.size() - 1);
  }
  AnimatorState& s = states_[static_cast<std::size_t>(i)];
  s.clip = std::move(clip);
  s.loop = loop;
  s.speed = stateSpeed;
  if (default_ < 0) {
    default_ = i;
    // Covers a first state added after onEnable() has already run and found no default to enter.
    if (current_ < 0 && isActiveAndEnabled()) enter(i, 0);
  }
  return s;
}

void Animator::setDefaultState(std::string_view name) {
  int i = find(name);
  if (i < 0) return warnOnce("no state", name);
  default_ = i;
}

void Animator::addTransition(std::string_view from, std::string_view to, std::vector<AnimatorCondition> conditions,
                             std::optional<float> exitTime) {
  int f = find(from), t = find(to);
  if (f < 0 || t < 0) return warnOnce("transition between unknown states", f < 0 ? from : to);
  // With neither condition nor exit time it would fire at once; 1.0 makes it wait for the clip's
  // end.
  if (conditions.empty() && !exitTime) exitTime = 1.0f;
  transitions_.push_back({f, t, std::move(conditions), exitTime});
}

void Animator::addAnyStateTransition(std::string_view to, std::vector<AnimatorCondition> conditions) {
  int t = find(to);
  if (t < 0) return warnOnce("transition to an unknown state", to);
  if (conditions.empty()) return warnOnce("any-state transition without conditions to", to);
  transitions_.push_back({-1, t, std::move(conditions), std::nullopt});
}

void Animator::addBool(std::string_view name, bool defaultValue) {
  for (Param& p : params_)
    if (p.name == name) {
      p.value = p.defaultValue = defaultValue;
      return;
    }
  params_.push_back({std::string(name), defaultValue, defaultValue});
}

void Animator::setBool(std::string_view name, bool value) {
  for (Param& p : params_)
    if (p.name == name) {
      p.value = value;
      return;
    }
  warnOnce("no parameter", name);
}

bool Animator::getBool(std::string_view name) const {
  const Param* p = param(name);
  return p && p->value;
}

const std::string& Animator::currentState() const {
  return current_ >= 0 ? states_[static_cast<std::size_t>(current_)].name : kNoState;
}

float Animator::clipLength(std::string_view state) const {
  int i = find(state);
  if (i < 0 || !states_[static_cast<std::size_t>(i)].clip) return 0;
  return states_[static_cast<std::size_t>(i)].clip->length();
}

float Animator::normalizedTime() const {
  if (current_ < 0) return 0;
  const auto& s = states_[static_cast<std::size_t>(current_)];
  float len = s.clip ? s.clip->length() : 0;
  // Goes past 1 with loops: 5 s into a 2 s clip gives 2.5. Without a length the state counts as
  // finished.
  return len > 0 ? static_cast<float>(time_ / len) : 1.0f;
}

bool Animator::isRunning() const {
  if (current_ < 0) return false;
  const auto& s = states_[static_cast<std::size_t>(current_)];
  return s.loop || (s.clip && time_ < s.clip->length());
}

void Animator::play(std::string_view state, bool restart) {
  int i = find(state);
  if (i < 0) return warnOnce("no state", state);
  // A finished non-looping state is not running, so it starts over even without restart.
  if (i == current_ && !restart && isRunning()) return;
  enter(i, 0);
}

void Animator::enter(int state, double time) {
  current_ = state;
  time_ = time;
  fresh_ = true;
}

bool Animator::conditionsHold(const Transition& t) const {
  for (const AnimatorCondition& c : t.conditions)
    if (getBool(c.parameter) != c.value) return false;
  return true;
}

void Animator::fireEvents(double from, double to) {
  const AnimatorState& s = states_[static_cast<std::size_t>(current_)];
  if (!s.clip) return;
  const int state = current_;
  const bool includeFrom = fresh_;
  // Cleared before the callbacks, so an event that enters a state leaves the flag set for that
  // state.
  fresh_ = false;
  s.clip->forEachEventCrossed(from, to, includeFrom, s.loop, [&](const AnimationEvent& e) {
    // An event may switch state or switch this animator off; the rest of the pass is then void.
    if (current_ != state || !isActiveAndEnabled()) return;
    if (anim::invokeOperation(gameObject(), e) == 0) warnOnce("no receiver for the animation event", e.function);
  });
}

void Animator::advance(double seconds) {
  for (int guard = 0; guard <= kMaxTransitionsPerStep && current_ >= 0; ++guard) {
    const AnimatorState& s = states_[static_cast<std::size_t>(current_)];
    const double len = s.clip ? s.clip->length() : 0.0;
    const double from = time_, to = time_ + seconds;
    // The first transition that can happen within this step, and when.
    const Transition* next = nullptr;
    double at = to;
    for (const Transition& t : transitions_) {
      if (t.from != current_ && !(t.from < 0 && t.to != current_)) continue;
      if (!conditionsHold(t)) continue;
      double when = from;
      if (t.exitTime) {
        const double e = static_cast<double>(*t.exitTime) * len;
        // Looping states may leave at that point of any later pass.
        when = e;
        // For a 2 s looping clip with exit time 0.5 and the play-head at 3.5, `when` goes 1, 3, 5,
        // so the transition waits for 5. Exit times above 1 count total play time and do not
        // repeat: once passed, they are due at once.
        if (s.loop && len > 0 && *t.exitTime <= 1.0f)
          while (when < from) when += len;
        if (when < from) when = from;
      }
      // The earliest wins and ties go to the one added first; one due exactly at the end of the
      // step still counts.
      if (when <= at && (!next || when < at)) {
        next = &t;
        at = when;
      }
    }
    const int state = current_;
    const bool loop = s.loop;
    time_ = at;
    // A state left without any time passing fires nothing. With no transition this runs even for a
    // zero step, so events at the start time still fire.
    if (at > from || !next) fireEvents(from, at);
    if (current_ != state || !isActiveAndEnabled()) return;
    // Re-read: an event may have added states.
    if (const auto& clip = states_[static_cast<std::size_t>(state)].clip) {
      double local = loop && len > 0 ? std::fmod(at, len) : std::min(at, len);
      clip->sample(gameObject(), static_cast<float>(local));
    }
    if (!next) return;
    // A step from 3.5 to 5.5 that leaves at 5 hands 0.5 s to the next state.
    seconds = to - at;
    enter(next->to, 0);
    if (guard == kMaxTransitionsPerStep) return;
  }
}

void Animator::animate(float dt, float unscaledDt) {
  if (current_ < 0) return;
  const auto& s = states_[static_cast<std::size_t>(current_)];
  // Negative products clamp to zero, so the play-head never runs backwards; a zero step still
  // checks transitions and samples.
  advance(std::max(0.0, static_cast<double>(useUnscaledTime ? unscaledDt : dt) * speed * s.speed));
}

void Animator::onEnable() {
  for (Param& p : params_) p.value = p.defaultValue;
  if (default_ >= 0) enter(default_, 0);
  else current_ = -1;
  if (auto* rt = AnimationRuntime::current()) rt->add(this);
}

void Animator::onDisable() {
  if (auto* rt = AnimationRuntime::current()) rt->remove(this);
}

}  // namespace eng
