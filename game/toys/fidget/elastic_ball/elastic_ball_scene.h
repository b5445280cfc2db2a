/*
 * Declares the one function that builds the toy's scene.
 */
#pragma once

namespace calmora {

struct ToyBuild;
void buildElasticBall(ToyBuild& toy);

}  // namespace calmora
