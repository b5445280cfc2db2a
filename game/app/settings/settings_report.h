#pragma once
// `setting NAME VALUE` changes one of the player's settings as the settings card would
// (musicVolume and sfxVolume 0 to 100, haptics off|light|strong, reducedMotion and batterySaver
// on|off); the report gains `settings` (every switch and comfort) and `pacing` (the battery
// saver's rest and the frames drawn).
namespace eng {
class Engine;
}

namespace calmora {

void addSettingsScriptAndReport(eng::Engine& engine);

}  // namespace calmora
