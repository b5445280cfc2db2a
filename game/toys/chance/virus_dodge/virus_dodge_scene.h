#pragma once
namespace calmora {

struct ToyBuild;

// The virus dodge toy: a little hero on a dark field, glowing viruses that chase it.
void buildVirusDodge(ToyBuild& toy);

}  // namespace calmora
