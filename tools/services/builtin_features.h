#pragma once
// The features every emulator starts with. A new service adds its feature in its own file and
// one line in builtin_features.cpp.
namespace calmora::services {

class ServicesEmulator;

void installBuiltInFeatures(ServicesEmulator& emulator);

}  // namespace calmora::services
