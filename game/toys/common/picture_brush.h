#pragma once
// Finger drawing on a sheet: chalk on a board (or, with `gommaAppannato`, a wiper clearing a
// fogged window). Every frame a finger is on the sheet, the stamp is pressed along the way from
// its last point, so a fast stroke leaves no gaps; a finger that comes onto the sheet from
// outside starts a new line where it enters. A stroke scratches once, and again at sharp turns.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vec2.h"
#include "engine/render/texture_stroke.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <memory>
#include <vector>

namespace eng {
class Camera;
class GameObject;
class Texture2D;
class Transform;
}  // namespace eng

namespace calmora {

class ToyPlay;
struct ToyFinger;

class PictureBrush : public eng::Component {
  ENG_COMPONENT(PictureBrush)
 public:
  ToyPlay* play = nullptr;
  eng::Ref<eng::GameObject> cursorePennello, cursoreCancellino;  // the chalk in hand, the eraser
  eng::BrushStamp gesso, originalGesso, cancellino, appanno;     // chalk (tinted), chalk, eraser, wiper
  bool vibrazione = true;
  bool gomma = false;           // the eraser is chosen
  bool gommaAppannato = false;  // the fogged window
  int numColore = 0;
  std::vector<eng::Color> colori;
  eng::Color colore = eng::Color::white();
  eng::Ref<eng::Camera> telecamera;
  std::shared_ptr<eng::Texture2D> bgChange;  // the canvas
  std::shared_ptr<eng::Texture2D> BgOrigin;  // the fog, copied into the canvas at start
  std::shared_ptr<eng::Texture2D> grain;     // chalk's dry gaps, in canvas pixels
  eng::Ref<eng::Transform> sheet;            // the drawable face: a unit quad scaled to the sheet
  eng::audio::ClipPtr suonoStriscia;
  eng::Vec2 oldDelta;
  float sogliaCambioDirezione = 60;  // degrees
  float magnitudeStriscia = 0.004f;  // of the screen's diagonal, per frame
  bool mosso = false;
  int diagonaleSchermo = 0;
  float timeCount = 0, timeTap = 0.5f;

  void start() override;
  void update() override;

  void CambiaColore(int num);
  void Cancellino();
  void CancellaCanvas();
  // The canvas pixel under a screen point, when the point is on the sheet.
  bool canvasPoint(eng::Vec2 screen, eng::Vec2& pixel) const;

 private:
  void strokeSound(const ToyFinger& f);
  void useStamp();

  eng::TextureStroke stroke_;
  bool onSheet_ = false;  // last frame's finger was on the sheet
};

}  // namespace calmora
