/*
 * Switches the menu between the phone layout and a wide one as the canvas changes shape. The phone
 * placement is recorded once, before the first switch, and every switch starts by restoring it.
 */
#include "game/app/hub_wide_layout.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace calmora {
namespace {

// The order is fixed: apply() picks the parts by index.
constexpr const char* kNames[] = {"Header", "FeatureBanner", "Tabs", "PanelGame", "PanelFavourite"};
constexpr float kMargin = 40;
constexpr float kColumn = 1080;    // the left column: the carousel's and the tabs' phone width
constexpr float kHeaderTall = 280;

}  // namespace

void HubWideLayout::remember() {
  remembered_ = true;
  for (size_t i = 0; i < places_.size(); ++i) {
    eng::Transform* t = transform().find(kNames[i]);
    // A part that is not found keeps an empty reference and is skipped later.
    if (!t) continue;
    auto& r = eng::ui::rectOf(t->gameObject());
    places_[i] = {eng::Ref<eng::ui::RectTransform>(&r), r.anchorMin(), r.anchorMax(), r.pivot(), r.anchoredPosition(),
                  r.sizeDelta()};
  }
}

void HubWideLayout::update() {
  auto* self = gameObject().getComponent<eng::ui::RectTransform>();
  if (!self) return;
  const eng::Rect box = self->rect();
  // Before the canvas has a size there is no ratio to compute.
  if (box.height <= 0) return;
  bool wide = box.width / box.height > kWideAspect;
  if (!remembered_) remember();
  // Placement is touched only when the shape changes sides: 1920 by 1080 gives about 1.78, which
  // is wide.
  if (wide != wide_) apply(wide);
}

void HubWideLayout::apply(bool wide) {
  wide_ = wide;
  for (auto& p : places_) {
    auto* r = p.rect.get();
    if (!r) continue;
    r->setAnchors(p.anchorMin, p.anchorMax);
    r->setPivot(p.pivot);
    r->setAnchoredPosition(p.position);
    r->setSizeDelta(p.size);
  }
  if (!wide) return;
  auto* header = places_[0].rect.get();
  auto* carousel = places_[1].rect.get();
  auto* tabs = places_[2].rect.get();
  if (header) {  // across the whole top: the logo at the left edge, the buttons at the right
    header->setAnchors({0, 1}, {1, 1});
    // With stretched anchors this is relative to the canvas: 80 narrower, so 40 on each side.
    header->setSizeDelta({-2 * kMargin, kHeaderTall});
  }
  float carouselTall = carousel ? places_[1].size.y : 0;
  if (carousel) {
    carousel->setAnchors({0, 1}, {0, 1});
    carousel->setPivot({0, 1});
    carousel->setSizeDelta({kColumn, carouselTall});
    carousel->setAnchoredPosition({kMargin, -kHeaderTall});
  }
  if (tabs) {
    tabs->setAnchors({0, 1}, {0, 1});
    tabs->setPivot({0, 1});
    tabs->setSizeDelta({kColumn, places_[2].size.y});
    // Without a carousel its height counts as 0 and the tabs sit at -280 - 0 - 20 = -300.
    tabs->setAnchoredPosition({kMargin, -kHeaderTall - carouselTall - 20});
  }
  for (size_t i = 3; i < 5; ++i)
    if (auto* page = places_[i].rect.get()) {
      page->setAnchors({0, 0}, {1, 1});
      page->setPivot({0.5f, 0.5f});
      // The left edge is 80 + 1080 = 1160, so on a 2000 wide canvas the page runs from 1160 to
      // 1960.
      page->setOffsetMin({2 * kMargin + kColumn, kMargin});
      page->setOffsetMax({-kMargin, -kHeaderTall});
    }
}

}  // namespace calmora
