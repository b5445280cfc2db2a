#pragma once
namespace calmora {

struct ToyBuild;

// The soap cutting's template (catalogue id SOAP).
void buildSoap(ToyBuild& toy);
// Registers the clips it synthesizes with the clip registry (see toy_sounds.h).
void registerSoapSounds();

}  // namespace calmora
