#pragma once
// One scratch card: a finger pressed anywhere starts a stroke of the erasing mask (a line drawn
// only into the stencil, which keeps the foil out), and moving it adds points; the prize shows
// where it went. A release shows the next button; `NextScratch` takes every stroke away.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/vec2.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/toys/common/line_pool.h"

#include <vector>

namespace eng {
class AudioSource;
class Camera;
class GameObject;
class LineRenderer;
class Transform;
}  // namespace eng

namespace calmora {

class ToyPlay;

class ScratchT : public eng::Component {
  ENG_COMPONENT(ScratchT)
 public:
  // A stroke holds at most this many points; a longer rub carries on in a new one, so no ribbon
  // rebuilt while the finger moves grows without end. Strokes come from a pool made at start;
  // a card that needs more than it holds makes more, kept for the cards after.
  static constexpr int kStrokePoints = 128;
  static constexpr int kStrokes = 6;

  ToyPlay* play = nullptr;
  eng::Ref<eng::Camera> cam;
  eng::Ref<eng::GameObject> mask;  // the stroke template (inactive)
  eng::Ref<eng::LineRenderer> currentLineRenderer;
  eng::Vec2 lastPos;
  const LinePool& strokes() const { return strokes_; }
  eng::Ref<eng::GameObject> buttonNext;
  eng::Ref<eng::Transform> card;  // the card's body: a finger moving over it scratches audibly
  std::vector<eng::audio::ClipPtr> sound;

  // Makes the card's strokes (once); the deck makes every card's at its start, so a card shown
  // later makes nothing then.
  void MakeStrokes();
  void start() override;
  void update() override;
  void onDisable() override;
  void NextScratch();

 private:
  void beginStroke(eng::Vec2 at);
  void addPoint(eng::Vec2 at);
  void scratchSound(const struct ToyFinger& f);

  LinePool strokes_;
  int finger_ = -100;  // the finger scratching this card, if any
  double lastRelax_ = -1;
  eng::Ref<eng::AudioSource> voice_;
};

}  // namespace calmora
