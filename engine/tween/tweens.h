#pragma once
// Control of the current context's tweens by target or all at once. Objects and their
// transforms are one target; each component is its own target.
#include "engine/scene/ref.h"

namespace eng {

class Component;
class GameObject;
class Transform;
class TweenManager;

class Tweens {
 public:
  // The current context's manager (created on first use). Throws without a context.
  static TweenManager& manager();

  // Every tween of the target, no callbacks.
  static void kill(const GameObject& target);
  static void kill(const Transform& target);
  static void kill(const Component& target);
  static void pause(const GameObject& target);
  static void pause(const Transform& target);
  static void pause(const Component& target);
  static void play(const GameObject& target);
  static void play(const Transform& target);
  static void play(const Component& target);
  template <typename T> static void kill(const Ref<T>& target) {
    if (T* p = target.get()) kill(*p);
  }
  template <typename T> static void pause(const Ref<T>& target) {
    if (T* p = target.get()) pause(*p);
  }
  template <typename T> static void play(const Ref<T>& target) {
    if (T* p = target.get()) play(*p);
  }

  // Pauses the tweens that exist now; tweens created afterwards run.
  static void pauseAll();
  static void playAll();
  // Kills every tween, or with complete = true jumps each to its end and runs onComplete.
  static void killAll(bool complete = false);
  static int activeCount();
};

}  // namespace eng
