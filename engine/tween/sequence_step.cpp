// How a sequence drives its children: each child is positioned at the sequence's time minus
// the child's start, so children run in the order they were placed.
#include "engine/core/log.h"
#include "engine/tween/tween_manager.h"

#include <algorithm>

namespace eng {

using detail::Tween;
using detail::TweenState;

bool TweenManager::addToSequence(uint32_t sequenceSlot, uint32_t childSlot, float at) {
  if (sequenceSlot >= slots_.size() || childSlot >= slots_.size()) return false;
  Tween& sequence = *slots_[sequenceSlot];
  Tween& child = *slots_[childSlot];
  if (&child == &sequence || child.released || child.state != TweenState::Active || child.owner >= 0 ||
      child.started || child.position > 0) {
    log::warn("A tween can join a sequence only before it has started and outside any other sequence");
    return false;
  }
  if (child.loops < 0) {
    log::warn("An endless tween inside a sequence runs one loop");
    child.loops = 1;
  }
  child.owner = static_cast<int32_t>(sequenceSlot);
  child.paused = false;
  at = std::max(0.0f, at);
  sequence.children.push_back({childSlot, at});
  sequence.lastStart = at;
  sequence.length = std::max(sequence.length, at + child.span());
  return true;
}

void TweenManager::advanceSequence(Tween& s, int loop, float localTime, bool fire) {
  // Finish every loop passed over since the last step before placing children in this one.
  while (s.loopIndex < loop) {
    bool backward = s.loopMode == LoopMode::Yoyo && (s.loopIndex & 1);
    placeChildren(s, backward ? 0 : s.length, !backward, fire);
    if (s.state != TweenState::Active) return;
    if (s.loopMode != LoopMode::Yoyo) rewind(s);
    ++s.loopIndex;
  }
  bool backward = s.loopMode == LoopMode::Yoyo && (loop & 1);
  placeChildren(s, backward ? s.length - localTime : localTime, !backward, fire);
}

void TweenManager::placeChildren(Tween& s, float time, bool forward, bool fire) {
  size_t n = s.children.size();
  for (size_t k = 0; k < n; ++k) {
    const detail::SequenceEntry e = s.children[forward ? k : n - 1 - k];
    Tween& c = *slots_[e.slot];
    if (c.state == TweenState::Dead) continue;
    if (!tweenTargetsAlive(c)) {
      // What follows in the sequence (its callbacks, its completion) was meant to come after
      // this child; with its target gone the whole sequence, up to the outermost, dies silently.
      Tween* root = &s;
      while (root->owner >= 0) root = slots_[static_cast<uint32_t>(root->owner)].get();
      kill(*root);
      return;
    }
    float local = time - e.at;
    if (forward) {
      // A finished child stays put so it does not overwrite later children on its property.
      if (c.state != TweenState::Active || local < 0) continue;
      advance(c, std::min(local, c.span()), fire);
    } else {
      // Going back plays values only; callbacks ran on the way out.
      float p = std::clamp(local, 0.0f, c.span());
      if (!c.started || p >= c.position) continue;
      c.state = TweenState::Active;
      if (c.isSequence()) c.loopIndex = std::min(c.loopIndex, std::max(c.loops, 1) - 1);
      advance(c, p, false);
    }
    if (s.state != TweenState::Active) return;
  }
}

void TweenManager::rewind(Tween& s) {
  for (const detail::SequenceEntry& e : s.children) {
    Tween& c = *slots_[e.slot];
    if (c.state == TweenState::Dead) continue;
    c.state = TweenState::Active;
    c.position = 0;
    if (c.isSequence()) {
      c.loopIndex = 0;
      rewind(c);
    }
  }
}

}  // namespace eng
