#pragma once
// Script commands and report state for the catalogue and the toy play contract: `favourite ID`
// presses the star of that toy's tile in the all-toys grid, `settings` opens the settings; the
// report gains `relax`, `favourites`, `sounds` and `vibrations`.
namespace eng {
class Engine;
}

namespace calmora {

void addPlayScriptCommands(eng::Engine& engine);
void addPlayReportState(eng::Engine& engine);

}  // namespace calmora
