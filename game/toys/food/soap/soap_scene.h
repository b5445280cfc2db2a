#pragma once
namespace calmora {

struct ToyBuild;

// The soap cutting's template (catalogue id SOAP).
void buildSoap(ToyBuild& toy);

}  // namespace calmora
