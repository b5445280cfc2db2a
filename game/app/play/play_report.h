#pragma once
// Script commands and report state for the catalogue and the toy play contract: `favourite ID`
// presses the star of that toy's tile in the all-toys grid, `search TEXT` types into the
// all-toys tab's search field (no text clears it), `settings` opens the settings; the
// report gains `relax`, `favourites`, `sounds` and `vibrations`.
namespace eng {
class Engine;
class World;
}

namespace calmora {

void addPlayScriptCommands(eng::Engine& engine);
void addPlayReportState(eng::Engine& engine);

// Presses the close button of one menu offer on screen (fortune cookie, random toy, update), as
// a player does before choosing a toy; false when none is up. The press takes effect next frame.
bool closeOneMenuOffer(eng::World& world);

}  // namespace calmora
