#include "game/app/play/design_picker_view.h"

#include "engine/render/paint/painter.h"
#include "engine/render/paint/path.h"
#include "engine/ui/box_layout_group.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/app/play/design_picker.h"
#include "game/app/play/wide_place.h"
#include "game/audio/button_click_audio.h"
#include "game/audio/sound_library.h"
#include "game/ui/widgets.h"

namespace calmora {
namespace {

namespace ui = eng::ui;
namespace paint = eng::paint;


// The selection mark: a white ring around the design, tinted by the picker (DesignPicker's
// kMarkOther and kMarkChosen).
std::shared_ptr<eng::Sprite> ring() {
  static std::shared_ptr<eng::Sprite> s = [] {
    auto tex = std::make_shared<eng::Texture2D>(128, 128);
    paint::Painter p(*tex);
    p.clear();
    p.stroke(paint::Path::roundedRect({3, 3, 122, 122}, 36), 6, paint::Brush(eng::Color::white()));
    p.stroke(paint::Path::roundedRect({8, 8, 112, 112}, 31), 3, paint::Brush(eng::Color{1, 1, 1, 0.35f}));
    tex->apply();
    return eng::Sprite::fromTexture(tex, 100, {44, 44, 44, 44});
  }();
  return s;
}

// A dark pill with a play triangle and a padlock: the design needs a video.
std::shared_ptr<eng::Sprite> lockBadge() {
  static std::shared_ptr<eng::Sprite> s = [] {
    auto tex = std::make_shared<eng::Texture2D>(128, 64);
    paint::Painter p(*tex);
    p.clear();
    auto pill = paint::Path::roundedRect({2, 4, 124, 56}, 28);
    p.fill(pill, paint::Brush(eng::Color{0.22f, 0.19f, 0.19f, 0.82f}));
    eng::Vec2 tri[] = {{30, 18}, {30, 46}, {52, 32}};
    p.fill(paint::Path::polygon(tri), paint::Brush(eng::Color::white()));
    p.fill(paint::Path::roundedRect({72, 14, 34, 26}, 5), paint::Brush(eng::Color{1.0f, 0.84f, 0.45f, 1}));
    p.stroke(paint::Path().arc({89, 40}, 10, 11, 0, 3.14159f), 5, paint::Brush(eng::Color{1.0f, 0.84f, 0.45f, 1}));
    tex->apply();
    return eng::Sprite::fromTexture(tex);
  }();
  return s;
}

}  // namespace

DesignPicker& buildDesignPicker(eng::Transform& toyRoot, const std::vector<std::shared_ptr<eng::Sprite>>& pictures,
                                const DesignPickerLook& look) {
  const auto& pal = theme::palette();
  ui::CanvasOptions o = theme::canvasOptions();
  o.sortingOrder = 6;
  o.match = 0;
  auto& canvas = ui::makeCanvas("DesignPicker", o, &toyRoot);
  // The whole reference screen fits: a wide window keeps the strip at phone size instead of
  // scaling it by its width over the toy.
  canvas.gameObject().getComponent<ui::CanvasScaler>()->matchMode = ui::CanvasScaler::MatchMode::Expand;
  auto& picker = canvas.gameObject().addComponent<DesignPicker>();
  picker.mode = look.mode;
  picker.nameEvent = look.nameEvent;

  float size = look.buttonSize;
  float stripHeight = size + 44;
  auto& strip = themed::makePanel("Strip", canvas.transform(), pal.surface, stripHeight / 2, true);
  constexpr float kStripWidth = 1000;
  ui::placeAt(rect(strip), {0.5f, 0}, {0, look.bottom}, {kStripWidth, stripHeight});
  // A wide window has room beside the scene: the strip moves to the bottom-right corner, at
  // the same height, instead of covering the bottom of a scene fitted to the height.
  constexpr float kWideMargin = 40;
  auto& wide = strip.gameObject().addComponent<WidePlace>();
  wide.anchor = {1, 0};
  wide.position = {-kWideMargin - kStripWidth / 2, look.bottom + stripHeight / 2};
  wide.home = rect(strip).anchoredPosition();
  wide.homeSize = {kStripWidth, stripHeight};
  auto scroll = ui::makeScrollView("Designs", strip.transform(), false);
  rect(scroll.view).stretchToParent(12);
  auto& row = scroll.content.gameObject().addComponent<ui::HorizontalLayoutGroup>();
  row.padding = {18, 18, 10, 10};
  row.spacing = 22;
  row.childAlignment = ui::TextAnchor::MiddleLeft;
  scroll.content.gameObject().addComponent<ui::ContentSizeFitter>().horizontalFit =
      ui::ContentSizeFitter::FitMode::PreferredSize;

  for (size_t i = 0; i < pictures.size(); ++i) {
    auto& base = themed::makePanel(look.buttonName + std::to_string(i), scroll.content.transform(), pal.surfaceAlt, 34, true);
    rect(base).setSizeDelta({size, size});
    auto& button = base.gameObject().addComponent<ui::Button>();
    button.colors = theme::buttonColors();
    button.onClick.addWired(picker, &DesignPicker::OnClickChooseItem, static_cast<int>(i));
    auto& click = base.gameObject().addComponent<ButtonClickAudio>();
    click.btnClickAudio = SoundLibrary::get("click");
    click.endValue = {0.9f, 0.9f, 1};

    // Child 0: a soft inset; child 1: the selection mark; then the picture and the badge.
    auto& inset = ui::makeImage("Inset", base.transform(), pal.surface, eng::ui::shapes::rounded());
    inset.type = ui::Image::Type::Sliced;
    inset.pixelsPerUnitMultiplier = eng::ui::shapes::radiusMultiplier(28);
    inset.raycastTarget = false;
    rect(inset).stretchToParent(10);
    auto& mark = ui::makeImage("Mark", base.transform(), DesignPicker::kMarkOther, ring());
    mark.type = ui::Image::Type::Sliced;
    mark.raycastTarget = false;
    rect(mark).stretchToParent(0);
    auto& picture = ui::makeImage("Picture", base.transform(), eng::Color::white(), pictures[i]);
    picture.raycastTarget = false;
    picture.preserveAspect = true;
    rect(picture).stretchToParent(size * 0.16f);

    auto& badge = ui::makeImage("Badge", base.transform(), eng::Color::white(), lockBadge());
    badge.raycastTarget = false;
    ui::placeAt(rect(badge), {0.5f, 0}, {0, -14}, {size * 0.62f, size * 0.31f});
    badge.gameObject().setActive(i != 0);  // design 0 is always free
    picker.iconRewards.emplace_back(badge.gameObject());
  }
  return picker;
}

}  // namespace calmora
