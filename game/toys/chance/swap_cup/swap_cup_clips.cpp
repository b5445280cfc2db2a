/*
 * Builds the keyframes for the shell game's shuffles and its resting pose. shuffle works out the
 * whole run in advance: it tracks which slot each cup is in, picks a pair to swap per step, and
 * appends position keys that start where the last step ended. The key lists become curves at the
 * end, and the ball gets the same x and z keys as "Cup2", so it stays under that cup.
 */
#include "game/toys/chance/swap_cup/swap_cup_clips.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace calmora::swap_cup_clips {
namespace {

// Index k here, in slot and in xs and zs means the same cup, so index 1 is "Cup2".
constexpr const char* kCups[3] = {"Cup", "Cup2", "Cup1"};  // home slots left to right
constexpr float kPass = 0.75f;                            // how far in front or behind a cup passes

using Keys = std::vector<std::pair<float, float>>;

void setKeys(eng::AnimationClip& c, const char* path, const char* prop, const Keys& keys) {
  // Flat tangents: every stretch between two keys eases in and out.
  eng::AnimationCurve curve;
  for (auto [t, v] : keys) curve.addKey(t, v);
  c.setCurve(path, prop, std::move(curve));
}

}  // namespace

int swapsOf(int level) { return 3 + 2 * level; }
float swapSeconds(int level) { return 0.6f - 0.08f * static_cast<float>(level); }

std::shared_ptr<eng::AnimationClip> shuffle(int level) {
  auto c = std::make_shared<eng::AnimationClip>("Swap" + std::to_string(level + 1));
  std::array<int, 3> slot{0, 1, 2};  // by cup: Cup, Cup2, Cup1
  std::array<Keys, 3> xs, zs;
  // Up by 0.35 s, held to 0.8 s and down at 1.15 s, ahead of the first swap at 1.3 s.
  Keys lift{{0, 0}, {0.35f, 0.95f}, {0.8f, 0.95f}, {1.15f, 0}};
  for (int k = 0; k < 3; ++k) {
    xs[static_cast<std::size_t>(k)] = {{0, kSlots[k]}, {kRevealSeconds, kSlots[k]}};
    zs[static_cast<std::size_t>(k)] = {{0, 0}, {kRevealSeconds, 0}};
  }
  c->addEvent(0, "DisableCol");
  // A fixed little generator per level, so every visit's level N is the same shuffle.
  std::uint32_t seed = 0x9E37u * static_cast<std::uint32_t>(level + 7);
  float t = kRevealSeconds;
  const float d = swapSeconds(level);
  for (int s = 0; s < swapsOf(level); ++s) {
    seed = seed * 1664525u + 1013904223u;
    // The high bits are used because the low bits of such a generator repeat quickly.
    const int skip = static_cast<int>((seed >> 16) % 3);  // the slot left alone
    // a is the left slot and b the right: skip 0 gives 1 and 2, skip 1 gives 0 and 2, skip 2 gives
    // 0 and 1.
    const int a = skip == 0 ? 1 : 0, b = skip == 2 ? 1 : 2;
    c->addEvent(t, "SoundSwap");
    for (int k = 0; k < 3; ++k) {
      auto& x = xs[static_cast<std::size_t>(k)];
      auto& z = zs[static_cast<std::size_t>(k)];
      const int from = slot[static_cast<std::size_t>(k)];
      // The idle cup needs a key too, or its curve would drift towards its next move during this
      // swap.
      if (from != a && from != b) {
        x.push_back({t + d, kSlots[from]});
        z.push_back({t + d, 0});
        continue;
      }
      const int to = from == a ? b : a;
      const float side = from == a ? -kPass : kPass;  // the left one passes in front
      x.push_back({t + d, kSlots[to]});
      z.push_back({t + d * 0.5f, side});
      z.push_back({t + d, 0});
      slot[static_cast<std::size_t>(k)] = to;
    }
    t += d;
  }
  // For level 0 the swaps end at 1.3 + 3 * 0.6 = 3.1 s, so this fires at 3.15 s, inside the 3.2 s
  // clip.
  c->addEvent(t + 0.05f, "EnableCol");
  for (int k = 0; k < 3; ++k) {
    setKeys(*c, kCups[k], "position.x", xs[static_cast<std::size_t>(k)]);
    setKeys(*c, kCups[k], "position.z", zs[static_cast<std::size_t>(k)]);
  }
  setKeys(*c, "Cup2", "position.y", lift);
  setKeys(*c, "Ball", "position.x", xs[1]);
  setKeys(*c, "Ball", "position.z", zs[1]);
  c->setLength(t + 0.1f);
  return c;
}

std::shared_ptr<eng::AnimationClip> home() {
  auto c = std::make_shared<eng::AnimationClip>("Idle");
  for (int k = 0; k < 3; ++k) {
    setKeys(*c, kCups[k], "position.x", {{0, kSlots[k]}, {1, kSlots[k]}});
    setKeys(*c, kCups[k], "position.z", {{0, 0}, {1, 0}});
  }
  setKeys(*c, "Cup2", "position.y", {{0, 0}, {1, 0}});
  setKeys(*c, "Ball", "position.x", {{0, kSlots[1]}, {1, kSlots[1]}});
  setKeys(*c, "Ball", "position.z", {{0, 0}, {1, 0}});
  return c;
}

}  // namespace calmora::swap_cup_clips
