#pragma once
// One key of the keyboard, driven by the multi-finger events of its own TouchableV2: a press or
// a finger sliding on sends the cap down with a click and types the key once per down travel;
// a release or a finger sliding off sends it back up with a softer click and raises the meter.
// When the first finger lifts anywhere every key goes back up silently.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/ease.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tween/tween_handle.h"

#include <string>
#include <vector>

namespace eng {
class Transform;
}

namespace calmora {

class KeyBoard;
class ToyPlay;
struct ToccoV2;

class KeyBoardButtonNew : public eng::Component {
  ENG_COMPONENT(KeyBoardButtonNew)
 public:
  ToyPlay* play = nullptr;
  std::string key;  // "return" and "delete" are special; empty types nothing
  eng::Ref<KeyBoard> keyBoard;
  eng::Ref<eng::Transform> keyButton;  // the cap that travels
  float velocitaPressione = 0.05f;
  eng::Ease curvaPressione = eng::Ease::OutQuad;
  float velocitaLascia = 0.1f;
  eng::Ease curvaLascia = eng::Ease::OutBack;
  float randomPitch = 0.15f;
  std::vector<eng::audio::ClipPtr> suonoPremuto, suonoLasciato;
  bool isPressing = false;
  float posY = 0;
  float posYY = 0;  // the pressed height

  void Premi(ToccoV2&);
  void Lascia(ToccoV2&);
  void ResetKey(bool isMute);
  // The delete key's hold: its repeat runs from the press to the release.
  void HoldDelete(ToccoV2&);
  void LiftDelete(ToccoV2&);
  bool down() const { return down_; }

  void start() override;
  void update() override;

 private:
  bool onToy(const ToccoV2& tocco) const;
  eng::TweenHandle travel_;
  bool down_ = false;
};

}  // namespace calmora
