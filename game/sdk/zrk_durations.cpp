/*
 * Hands out one lazily built record per type and builds a new one when the current world's serial
 * has changed. The argument-free calls of ZRKTimePlay go through the same lookup and supply its
 * fixed key.
 */
#include "game/sdk/zrk_durations.h"

#include "engine/scene/world.h"

#include <memory>

namespace calmora {
namespace {

template <typename R>
R& perWorld() {
  static std::unique_ptr<R> instance;
  static uint64_t serial = 0;
  eng::World* w = eng::World::current();
  uint64_t now = w ? w->serial() : 0;
  // Without a world the serial counts as 0. The assignment destroys the previous record, so a
  // reference from GetInstance() must not be kept across a change of world.
  if (!instance || serial != now) {
    instance = std::make_unique<R>();
    serial = now;
  }
  return *instance;
}

}  // namespace

ZRKLevelDuration& ZRKLevelDuration::GetInstance() { return perWorld<ZRKLevelDuration>(); }
ZRKTaskQuestDuration& ZRKTaskQuestDuration::GetInstance() { return perWorld<ZRKTaskQuestDuration>(); }
ZRKTimePlay& ZRKTimePlay::GetInstance() { return perWorld<ZRKTimePlay>(); }

void ZRKTimePlay::Start() { GetInstance().Start(std::string(key)); }
int ZRKTimePlay::GetDuration() { return GetInstance().GetDuration(std::string(key)); }

void ZRKTimePlay::Restart() {
  ZRKTimePlay& t = GetInstance();
  t.RemoveKey(key);
  t.Start(std::string(key));
}

}  // namespace calmora
