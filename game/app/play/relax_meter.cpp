#include "game/app/play/relax_meter.h"

#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/app/play/relax_art.h"
#include "game/app/play/wide_place.h"
#include "game/ui/widgets.h"

namespace calmora {
namespace {

namespace ui = eng::ui;

constexpr float kCardWidth = 600;
constexpr float kCardHeight = 132;
constexpr float kTrackWidth = 404;
constexpr float kTrackHeight = 40;
constexpr float kBackClear = 180;  // the in-toy back button's corner, from the left edge

}  // namespace

CanvasProcessRelax& buildRelaxMeter(eng::Transform& toyRoot) {
  const auto& pal = theme::palette();
  ui::CanvasOptions o = theme::canvasOptions();
  o.sortingOrder = 5;  // under the in-toy overlay and the popups
  o.match = 0;
  auto& canvas = ui::makeCanvas("CanvasProcessRelax", o, &toyRoot);
  // The whole reference screen fits: a wide window keeps the strip at phone size instead of
  // scaling it by its width over the toy.
  canvas.gameObject().getComponent<ui::CanvasScaler>()->matchMode = ui::CanvasScaler::MatchMode::Expand;
  auto& meter = canvas.gameObject().addComponent<CanvasProcessRelax>();

  auto& card = themed::makePanel("RelaxCard", canvas.transform(), pal.surface, kCardHeight / 2, true);
  card.raycastTarget = false;
  ui::placeAt(rect(card), {0.5f, 1}, {50, -54}, {kCardWidth, kCardHeight});
  // Beside the back button in a wide window, off the top of the scene.
  auto& wide = card.gameObject().addComponent<WidePlace>();
  wide.anchor = {0, 1};
  wide.position = {kBackClear + kCardWidth / 2, -54 - kCardHeight / 2};
  wide.home = rect(card).anchoredPosition();
  wide.homeSize = {kCardWidth, kCardHeight};

  auto& faceWell = ui::makeImage("FaceWell", card.transform(), pal.backgroundDeep, eng::ui::shapes::circle());
  faceWell.raycastTarget = false;
  ui::placeAt(rect(faceWell), {0, 0.5f}, {12, 0}, {kCardHeight - 24, kCardHeight - 24});
  auto& face = ui::makeImage("Emoji", faceWell.transform(), eng::Color::white(), relax_art::faces()[0]);
  face.raycastTarget = false;
  face.setNativeSize();

  auto& heart = ui::makeImage("EffectHeart", faceWell.transform(), eng::Color::white(), relax_art::heart());
  heart.raycastTarget = false;
  ui::placeAt(rect(heart), {0.5f, 0.5f}, {36, 14}, {60, 60});
  heart.gameObject().setActive(false);

  auto& caption = themed::makeLabel("Caption", card.transform(), "Relax", theme::fonts().caption, pal.inkSoft,
                                ui::TextAnchor::MiddleLeft);
  ui::placeAt(rect(caption), {0, 1}, {kCardHeight + 6, -12}, {300, 44});

  auto& track = ui::makeImage("Track", card.transform(), pal.surfaceAlt, eng::ui::shapes::pill());
  track.type = ui::Image::Type::Sliced;
  track.raycastTarget = false;
  ui::placeAt(rect(track), {0, 0}, {kCardHeight + 2, 26}, {kTrackWidth, kTrackHeight});
  auto& fill = ui::makeImage("Fill", track.transform(), eng::Color::white(),
                             relax_art::fillBar(static_cast<int>(kTrackWidth), static_cast<int>(kTrackHeight)));
  fill.raycastTarget = false;
  fill.type = ui::Image::Type::Filled;
  fill.fillMethod = ui::Image::FillMethod::Horizontal;
  fill.setFillAmount(0);
  rect(fill).stretchToParent();

  // The value lives in a slider that clamps it; nothing can drag it.
  auto& slider = track.gameObject().addComponent<ui::Slider>();
  slider.setMinValue(0);
  slider.setMaxValue(kRelaxMax);
  slider.setValue(0);
  slider.setInteractable(false);
  slider.transition = ui::Selectable::Transition::None;

  meter.slider = slider;
  meter.emoji = face;
  meter.emojiChanges = relax_art::faces();
  meter.effectHeart = heart.gameObject();
  meter.fill = fill;
  return meter;
}

}  // namespace calmora
