#pragma once
// Builds the pop-it toy's scene (template "Scene/POPIT").
namespace calmora {

struct ToyBuild;

void buildPopIt(ToyBuild& toy);

}  // namespace calmora
