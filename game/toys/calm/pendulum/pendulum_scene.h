#pragma once
namespace calmora {

struct ToyBuild;

// The pendulum's scene: a walnut frame on a plinth, a brass pendulum hung from its beam, the
// arc scale it swings over, and the relax meter.
void buildPendulum(ToyBuild& toy);

}  // namespace calmora
