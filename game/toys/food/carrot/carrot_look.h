#pragma once
// What the chopping board is made of: the vegetable kinds (a lathed skin per slice with
// flesh-coloured cut faces), the knife and its chop clip, the picker's pictures and the sounds.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/color.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {
class AnimationClip;
class GameObject;
class Sprite;
class Transform;
}  // namespace eng

namespace calmora::carrot_look {

struct Kind {
  const char* name;
  int slices;          // the last is the end piece
  float width;         // of every slice but the end piece: the camera's step
  float endLength;     // the end piece
  eng::Color skin, flesh, core;
  float (*radius)(float s, float length);  // along the vegetable, 0 = the tip cut first
  int top;             // 0 leaves, 1 calyx, 2 none
};
const std::vector<Kind>& kinds();

// An inactive vegetable under parent: its root at the tip's axis point, lying along +Z with its
// underside on y = 0, its first child holding CarotaPezzi with the slices.
eng::GameObject& buildVegetable(eng::Transform& parent, const Kind& kind, int index);

// The knife (its edge along local X at y = 0, the blade in the XY plane) and its chop.
eng::GameObject& buildKnife(eng::Transform& parent);
std::shared_ptr<eng::AnimationClip> knifeRest(float restY);
std::shared_ptr<eng::AnimationClip> knifeChop(float restY);

std::shared_ptr<eng::Sprite> picture(const Kind& kind);

eng::audio::ClipPtr chop(std::uint32_t seed);  // knife through, then the board
eng::audio::ClipPtr scatter();                 // slices knocked about the board

// Registers the clips above with the clip registry (see toy_sounds.h).
void registerSounds();

}  // namespace calmora::carrot_look
