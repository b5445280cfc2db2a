/*
 * Maps recipe names to builder functions, so a sound can be listed or built from a string. One
 * table, kEntries, drives both paths: its name and loop flags are copied into kInfos, which
 * catalogue() exposes, while make() searches the table itself and calls the matching function. A
 * recipe added to the table therefore appears in both.
 */
#include "engine/audio/synth/recipes.h"

#include "engine/core/log.h"

#include <array>

namespace eng::audio::recipes {
namespace {

struct Entry {
  RecipeInfo info;
  ClipPtr (*make)(std::uint32_t seed);
};

// The size must match the rows: a larger number would leave entries with a null function. Tonal
// recipes take a note, so the seed picks one of five, two semitones apart; seed 7 gives chime note
// 80.
const std::array<Entry, 27> kEntries = {{
    {{"pop", false}, [](std::uint32_t s) { return pop(1.0f, s); }},
    {{"popIt", false}, [](std::uint32_t s) { return popIt(1.0f, s); }},
    {{"click", false}, click},
    {{"softClick", false}, softClick},
    {{"bubblePop", false}, bubblePop},
    {{"thud", false}, thud},
    {{"squish", false}, squish},
    {{"slime", false}, slime},
    {{"waterDrop", false}, waterDrop},
    {{"glassClink", false}, glassClink},
    {{"crunch", false}, crunch},
    {{"cardFlip", false}, cardFlip},
    {{"diceRoll", false}, diceRoll},
    {{"chime", false}, [](std::uint32_t s) { return chime(76 + static_cast<int>(s % 5) * 2); }},
    {{"bell", false}, [](std::uint32_t s) { return bell(72 + static_cast<int>(s % 5) * 2); }},
    {{"pluck", false}, [](std::uint32_t s) { return pluck(60 + static_cast<int>(s % 5) * 2); }},
    {{"coin", false}, coin},
    {{"spring", false}, spring},
    {{"rewardJingle", false}, rewardJingle},
    {{"whoosh", false}, whoosh},
    {{"uiTap", false}, uiTap},
    {{"uiSwoosh", false}, uiSwoosh},
    {{"scratch", true}, [](std::uint32_t s) { return scratch(1.0f, s); }},
    {{"sizzle", true}, [](std::uint32_t s) { return sizzle(2.0f, s); }},
    {{"rain", true}, [](std::uint32_t s) { return rain(4.0f, s); }},
    {{"wind", true}, [](std::uint32_t s) { return wind(6.0f, s); }},
    {{"menuMusic", true}, [](std::uint32_t s) { return menuMusic(32.0f, s); }},
}};

// A packed copy, since a span of RecipeInfo cannot step over the function pointers in kEntries.
const std::array<RecipeInfo, kEntries.size()> kInfos = [] {
  std::array<RecipeInfo, kEntries.size()> infos{};
  for (std::size_t i = 0; i < kEntries.size(); ++i) infos[i] = kEntries[i].info;
  return infos;
}();

}  // namespace

std::span<const RecipeInfo> catalogue() { return kInfos; }

ClipPtr make(std::string_view name, std::uint32_t seed) {
  for (const Entry& e : kEntries) {
    if (e.info.name == name) return e.make(seed);
  }
  log::error("audio recipe '{}' does not exist", name);
  return nullptr;
}

}  // namespace eng::audio::recipes
