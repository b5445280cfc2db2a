#pragma once
namespace calmora {

struct ToyBuild;

// The crocodile dentist toy: a cartoon crocodile with its mouth open on a sunny mat.
void buildCrocodile(ToyBuild& toy);

}  // namespace calmora
