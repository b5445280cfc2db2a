#pragma once
// The comforts the player sets beside the sound and vibration switches: music and effects
// volume, how strongly the phone buzzes, reduced motion and the battery saver. Each is kept in
// the stored settings, applied at start and again at once when it changes.
#include "engine/scene/component.h"
#include "engine/loop/services.h"

#include <optional>
#include <string_view>

namespace calmora {

enum class HapticsLevel { Off, Light, Strong };
std::string_view hapticsName(HapticsLevel level);
std::optional<HapticsLevel> hapticsFromName(std::string_view name);

class PlayerSettings : public eng::Component {
  ENG_COMPONENT(PlayerSettings)
 public:
  static constexpr const char* kMusicVolumeKey = "musicVolume";
  static constexpr const char* kSfxVolumeKey = "sfxVolume";
  static constexpr const char* kReducedMotionKey = "reducedMotion";
  static constexpr const char* kBatterySaverKey = "batterySaver";

  void onCreate() override { eng::provideService(*this); }
  void onDestroy() override { eng::withdrawService(*this); }
  void start() override;

  // Volumes from 0 to 100, each a share of the listener volume the sound switch sets.
  int musicVolume() const { return musicVolume_; }
  int sfxVolume() const { return sfxVolume_; }
  void setMusicVolume(int volume);
  void setSfxVolume(int volume);
  // Off exactly while the vibration switch is off; choosing a strength turns it back on.
  HapticsLevel haptics() const;
  void setHaptics(HapticsLevel level);
  bool reducedMotion() const { return reducedMotion_; }
  void setReducedMotion(bool on);
  bool batterySaver() const { return batterySaver_; }
  void setBatterySaver(bool on);

 private:
  void load();
  void applyAll();

  int musicVolume_ = 100;
  int sfxVolume_ = 100;
  bool reducedMotion_ = false;
  bool batterySaver_ = true;
};

}  // namespace calmora
