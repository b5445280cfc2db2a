#pragma once
// The mukbang's making: the eater (a rig of rigid parts with her three clips), the dishes on
// their plates, their menu pictures and the chewing sounds.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/vec3.h"

#include <memory>
#include <vector>

namespace eng {
class Animator;
class GameObject;
class Sprite;
class Transform;
}  // namespace eng

namespace calmora::mukbang_look {

struct Dish {
  const char* name;  // the order text
  float timeEat;     // only its whole seconds count
};
constexpr Dish kDishes[] = {{"Ramen", 3}, {"Dumplings", 2.7f}, {"Fried chicken", 4}, {"Sushi", 2}, {"Strawberry cake", 3}};
constexpr int kDishCount = static_cast<int>(sizeof(kDishes) / sizeof(kDishes[0]));

// The eater under parent; her mouth is the child "Mouth" of her head. The Animator has the
// states "MukbangGirl_Idle" (the default), "MukbangGirl_OpenMouth" and "MukbangGirl_Eat".
eng::Animator& buildGirl(eng::Transform& parent, eng::Vec3 at);
eng::Transform& mouthOf(eng::Animator& girl);

// Dish i on its plate, named after the dish; its child "Food" is what she eats.
eng::GameObject& buildDish(eng::Transform& parent, int i);
std::vector<std::shared_ptr<eng::Sprite>> pictures();

eng::audio::ClipPtr chewing(int dish);  // a loop
eng::audio::ClipPtr plateSlide();

// Registers the clips above with the clip registry (see toy_sounds.h).
void registerSounds();

}  // namespace calmora::mukbang_look
