#pragma once
// Everything the game ships built in, made known to the resource registry at start-up: the
// painted picture folders and the default documents as text assets named like their remote key.

namespace calmora {

// Safe to call more than once; nothing is painted until first asked for.
void registerBuiltInAssets();

}  // namespace calmora
