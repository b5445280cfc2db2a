/*
 * Builds a scene that shows live input and refreshes it as the world updates. buildInputDemo()
 * makes a camera and a canvas with texts, a tilt ring with its dot and a marker for each of ten
 * touches, then gives references to the changing parts to a component on the canvas. That
 * component's update() polls Input, rewrites the text and moves the markers and the dot. The
 * markers are made once and switched on and off, so no objects are created as fingers come and go.
 */
#include "engine/runtime/demo/input_demo.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/render/components/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/demo/demo_look.h"
#include "engine/ui/widgets.h"

#include <spdlog/fmt/fmt.h>

#include <array>

namespace eng {
namespace {

const char* phaseName(TouchPhase p) {
  switch (p) {
    case TouchPhase::Began: return "began";
    case TouchPhase::Moved: return "moved";
    case TouchPhase::Stationary: return "stationary";
    case TouchPhase::Ended: return "ended";
    default: return "canceled";
  }
}

// The builder fills in the references after adding the component. update() tests each before use,
// so it also runs with some of them unset.
class InputDemo : public Component {
  ENG_COMPONENT(InputDemo)
 public:
  static constexpr int kMarkers = 10;
  Ref<ui::Text> info;
  Ref<ui::Canvas> canvas;
  std::array<Ref<ui::Image>, kMarkers> markers;
  Ref<ui::Image> tiltDot;
  int backPresses = 0;

  void start() override { Input::setCompassEnabled(true); }

  void update() override {
    if (Input::getKeyDown(KeyCode::Escape)) {
      ++backPresses;
      log::info("Back pressed");
    }
    // Touches are divided by this to get from screen pixels to canvas units: at a scale of 2, a
    // touch at x 300 puts its marker at 150.
    float scale = canvas ? canvas->scaleFactor() : 1.0f;
    std::string text = fmt::format("Touches: {}\n", Input::touchCount());
    // Goes over all the markers and not just the current touches, so that those of lifted fingers
    // get hidden. Touches beyond the tenth appear in the count above but get no marker or line.
    for (int i = 0; i < kMarkers; ++i) {
      bool shown = i < Input::touchCount();
      if (markers[i]) markers[i]->gameObject().setActive(shown);
      if (!shown) continue;
      Touch t = Input::getTouch(i);
      text += fmt::format("  finger {}  {:.0f}, {:.0f}  {}\n", t.fingerId, t.position.x, t.position.y, phaseName(t.phase));
      if (markers[i]) ui::rectOf(markers[i]->gameObject()).setAnchoredPosition(t.position / scale);
    }
    Vec2 m = Input::mousePosition();
    text += fmt::format("Mouse {:.0f}, {:.0f}  buttons {}{}{}\n", m.x, m.y, Input::getMouseButton(0) ? "L" : "-",
                        Input::getMouseButton(1) ? "M" : "-", Input::getMouseButton(2) ? "R" : "-");
    std::string keys;
    // Starts at 1 to leave out the code with value 0; codes placed after Count would not be shown.
    for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k)
      if (Input::getKey(static_cast<KeyCode>(k))) keys += std::string(keyName(static_cast<KeyCode>(k))) + " ";
    Vec3 a = Input::acceleration();
    text += fmt::format("Keys: {}\nTilt {:.2f}, {:.2f}, {:.2f} (arrows; space shakes)\nCompass {:.0f} deg (Q / E)\n",
                        keys.empty() ? "none" : keys, a.x, a.y, a.z, Input::compassHeading());
    text += fmt::format("Back key (Esc): {}", backPresses);
    if (info) info->setText(text);
    // With a.x at 0 and a.y at -1 the dot is at the ring's centre, since 160 - 160 - 500 is -500.
    // An a.x of 0.5 moves it 80 to the right, and an a.y of 0 puts it at -660, 160 below the
    // centre.
    if (tiltDot) ui::rectOf(tiltDot->gameObject()).setAnchoredPosition({a.x * 160, -a.y * 160 - 160 - 500});
  }
};

}  // namespace

// A world must be current when this is called, as the objects are created in that one.
void buildInputDemo(GameObject& root) {
  World& w = *World::current();
  auto& camObj = w.createObject("Main Camera", &root.transform());
  camObj.setTag("MainCamera");
  auto& cam = camObj.addComponent<Camera>();
  cam.setOrthographic(true);
  cam.backgroundColor = ui::demo_look::palette().background;

  ui::CanvasOptions co;
  co.match = 0;
  auto& canvas = ui::makeCanvas("InputCanvas", co, &root.transform());
  auto& demo = canvas.gameObject().addComponent<InputDemo>();
  demo.canvas = canvas;
  auto& title = ui::makeLabel("Title", canvas.transform(), "Input", ui::demo_look::fonts().title, ui::demo_look::palette().ink,
                              ui::TextAnchor::MiddleCenter);
  ui::placeAt(ui::rectOf(title.gameObject()), {0.5f, 1}, {0, -40}, {900, 90});
  auto& info = ui::makeLabel("Info", canvas.transform(), "", ui::demo_look::fonts().caption, ui::demo_look::palette().ink,
                             ui::TextAnchor::UpperLeft);
  ui::placeAt(ui::rectOf(info.gameObject()), {0.5f, 1}, {0, -150}, {960, 800});
  demo.info = info;
  // The tilt dot moves inside a ring as the simulated device leans.
  auto& ring = ui::makeImage("TiltRing", canvas.transform(), ui::demo_look::palette().surfaceAlt, ui::demo_look::circle());
  // The -500 is repeated in update()'s formula for the dot, so the two have to change together.
  ui::placeAt(ui::rectOf(ring.gameObject()), {0.5f, 0.5f}, {0, -500}, {360, 360});
  ring.raycastTarget = false;
  auto& dot = ui::makeImage("TiltDot", canvas.transform(), ui::demo_look::palette().accent, ui::demo_look::circle());
  ui::placeAt(ui::rectOf(dot.gameObject()), {0.5f, 0.5f}, {0, -500}, {60, 60});
  dot.raycastTarget = false;
  demo.tiltDot = dot;
  const Color colours[] = {ui::demo_look::palette().accent, ui::demo_look::palette().mint, ui::demo_look::palette().sky,
                           ui::demo_look::palette().lavender, ui::demo_look::palette().butter};
  for (int i = 0; i < InputDemo::kMarkers; ++i) {
    // The divisor is the number of colours, so markers 0 and 5 look alike; a colour added to the
    // list needs it raised too.
    auto& m = ui::makeImage(fmt::format("Finger{}", i), canvas.transform(), colours[i % 5], ui::demo_look::circle());
    auto& rt = ui::rectOf(m.gameObject());
    // Anchored to the canvas's lower left corner, so a touch position needs only scaling and no
    // offset.
    rt.setAnchors({0, 0}, {0, 0});
    rt.setSizeDelta({140, 140});
    m.raycastTarget = false;
    m.gameObject().setActive(false);
    demo.markers[static_cast<size_t>(i)] = m;
  }
}

}  // namespace eng
