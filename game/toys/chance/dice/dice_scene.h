#pragma once
namespace calmora {

struct ToyBuild;

// The dice toy: a felt-lined wooden tray, a pair of dice, the sum and the roll count.
void buildDice(ToyBuild& toy);

}  // namespace calmora
