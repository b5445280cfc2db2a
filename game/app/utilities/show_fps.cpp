#include "game/app/utilities/show_fps.h"

#include "engine/scene/game_object.h"
#include "engine/time/time_state.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/widgets.h"

#include <cmath>
#include <fmt/format.h>

namespace calmora {

int ShowFPS::Step(float frameTime) {
  deltaTime += (frameTime - deltaTime) * 0.1f;
  if (!(deltaTime > 0)) return 0;
  // The smoothing stalls a rounding step short of a steady frame time, a hair above its rate;
  // that hair must not round a steady 60 up to 61.
  return static_cast<int>(std::ceil(1.0 / deltaTime - kRateTolerance));
}

void ShowFPS::update() {
  // Real frame time: the scaled one stands still at time scale 0 (the loading screen's steps).
  int fps = Step(eng::Time::unscaledDeltaTime());
  auto* t = fpsText.get();
  if (!t || fps == shown_) return;
  shown_ = fps;
  char buf[24];
  auto end = fmt::format_to_n(buf, sizeof buf, "FPS: {}", fps).out;
  t->setText(std::string_view(buf, static_cast<size_t>(end - buf)));
}

ShowFPS& ShowFPS::Build(eng::Transform& parent) {
  namespace ui = eng::ui;
  const auto& pal = theme::palette();
  ui::CanvasOptions o = theme::canvasOptions();
  o.sortingOrder = 70;  // over the ads and every popup: it measures them too
  o.match = 0;
  auto& canvas = ui::makeCanvas("FpsCanvas", o, &parent);
  canvas.gameObject().getComponent<ui::CanvasScaler>()->matchMode = ui::CanvasScaler::MatchMode::Expand;
  auto& chip = themed::makePanel("FpsChip", canvas.transform(), pal.surface.withAlpha(0.92f), 20, false);
  chip.raycastTarget = false;
  ui::placeAt(ui::rectOf(chip.gameObject()), {1, 1}, {-24, -24}, {200, 56});
  auto& label = themed::makeLabel("FpsLabel", chip.transform(), "FPS: -", theme::fonts().caption, pal.ink,
                              ui::TextAnchor::MiddleCenter);
  label.raycastTarget = false;
  ui::rectOf(label.gameObject()).stretchToParent();
  auto& fps = canvas.gameObject().addComponent<ShowFPS>();
  fps.fpsText = label;
  return fps;
}

}  // namespace calmora
