/*
 * Builds the row templates that the catalogue grid copies, and widens the copies when the grid has
 * room for more columns. Each builder sizes its root for three columns, adds a horizontal layout
 * and fills it with tiles, an ad slot or both. The ad slot goes through the shared filler while a
 * template is being built, so the filler has to be set before that. The panel asks columnsFor how
 * many columns fit, then calls widenRow on each copy, which recognises the kind of row by its
 * ToyContaner and its slot's name.
 */
#include "game/app/catalogue/catalogue_templates.h"

#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/ui/box_layout_group.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/catalogue/catalogue_art.h"
#include "game/app/catalogue/toy_container.h"
#include "game/app/catalogue/toy_item.h"
#include "game/audio/button_click_audio.h"
#include "game/audio/sound_library.h"
#include "game/ui/widgets.h"

#include <algorithm>

namespace calmora::catalogue {
namespace {

namespace ui = eng::ui;

// A function-local static, so the setter and the slot builder share one filler that is constructed
// on first use, whatever the order of static initialisation.
NativeSlotFiller& filler() {
  static NativeSlotFiller f;
  return f;
}


// The end value scales x and y only; z stays at 1. Cards shrink to 0.95 and the smaller star
// button to 0.8.
ButtonClickAudio& clickAudio(eng::GameObject& o, float pressScale) {
  auto& a = o.addComponent<ButtonClickAudio>();
  a.btnClickAudio = SoundLibrary::get("click");
  a.endValue = {pressScale, pressScale, 1};
  return a;
}

// One tile: a rounded card with the icon on top and the name under it, a badge on the icon's
// corner and a round star button.
ToyItem& makeTile(eng::Transform& row) {
  const auto& pal = theme::palette();
  auto& card = themed::makePanel("ToyItem", row, pal.surface, 36, true);
  rect(card).setSizeDelta({kTileWidth, kTileHeight});
  auto& button = card.gameObject().addComponent<ui::Button>();
  button.colors = theme::buttonColors();
  clickAudio(card.gameObject(), 0.95f);
  auto& item = card.gameObject().addComponent<ToyItem>();
  item.btnPlay = button;

  auto& icon = ui::makeImage("Icon", card.transform(), eng::Color::white(), nullptr);
  icon.raycastTarget = false;
  ui::placeAt(rect(icon), {0.5f, 1}, {0, -22}, {256, 256});
  item.iconGame = icon;

  auto& name = themed::makeLabel("NameGame", card.transform(), "", theme::fonts().caption, pal.inkSoft,
                             ui::TextAnchor::MiddleCenter);
  ui::placeAt(rect(name), {0.5f, 1}, {0, -110}, {260, 80});
  item.txtNameGame = name;

  auto& title = themed::makeLabel("Title", card.transform(), "", 31, pal.ink, ui::TextAnchor::MiddleCenter);
  title.setBestFit(true, 22, 31);
  ui::placeAt(rect(title), {0.5f, 0}, {0, 18}, {280, 64});
  item.txtTitle = title;

  // Both badges share one corner spot and start inactive, so a tile shows neither until one is
  // switched on.
  auto badge = [&](const char* n, std::shared_ptr<eng::Sprite> s) -> ui::Image& {
    auto& b = ui::makeImage(n, card.transform(), eng::Color::white(), std::move(s));
    b.raycastTarget = false;
    b.preserveAspect = true;
    ui::placeAt(rect(b), {0, 1}, {8, -8}, {112, 56});
    b.gameObject().setActive(false);
    return b;
  };
  item.iconNew = badge("BadgeNew", art::badgeNew());
  item.iconHot = badge("BadgeHot", art::badgeHot());

  auto& starBg = ui::makeImage("Star", card.transform(), pal.surface, eng::ui::shapes::circle());
  ui::placeAt(rect(starBg), {1, 1}, {-8, -8}, {84, 84});
  auto& starButton = starBg.gameObject().addComponent<ui::Button>();
  starButton.colors = theme::buttonColors();
  clickAudio(starBg.gameObject(), 0.8f);
  auto& starIcon = ui::makeImage("StarIcon", starBg.transform(), eng::Color::white(), art::starOff());
  starIcon.raycastTarget = false;
  starIcon.preserveAspect = true;
  rect(starIcon).setSizeDelta({56, 56});
  starButton.onClick.addWiredNoArgs(item, &ToyItem::AddFavourite);
  item.starAddF = starButton;
  item.starOn = art::starOn();
  item.starOff = art::starOff();
  return item;
}

// Every template is three columns wide: three tiles, a two-column slot plus one tile, or one
// full-width slot.
constexpr int kTemplateColumns = 3;

// Padding on both sides, the tiles, and one gap fewer than tiles. Three columns give 32 + 912 + 56
// = 1000.
float rowWidth(int columns) { return 2 * kRowPad + columns * kTileWidth + (columns - 1) * kTileGap; }

ui::RectTransform& rowRoot(eng::GameObject& root, float height) {
  auto& rt = ui::rectOf(root);
  rt.setAnchors({0.5f, 1}, {0.5f, 1});
  rt.setPivot({0.5f, 1});
  rt.setSizeDelta({rowWidth(kTemplateColumns), height});
  return rt;
}

// The vertical padding shares out what the tile leaves of the row's height: (400 - 372) / 2 = 14
// above and below.
ui::HorizontalLayoutGroup& tileRow(eng::GameObject& root) {
  auto& h = root.addComponent<ui::HorizontalLayoutGroup>();
  h.padding = {kRowPad, kRowPad, (kRowHeight - kTileHeight) / 2, (kRowHeight - kTileHeight) / 2};
  h.spacing = kTileGap;
  // Centred, so the slack of a grid wider than its columns falls evenly on both sides.
  h.childAlignment = ui::TextAnchor::UpperCenter;
  return h;
}

// The slot's name is what widenRow searches for, so it must stay kNativeSlotName. The filler runs
// last, when the card and its caption already exist.
void nativeSlot(eng::Transform& parent, NativeSlotKind kind, eng::Vec2 size) {
  auto& slot = themed::makePanel(kNativeSlotName, parent, theme::palette().backgroundDeep, 36, false);
  slot.raycastTarget = false;
  rect(slot).setSizeDelta(size);
  // A quiet caption until an ad fills the slot (the filler may remove it).
  auto& caption = themed::makeLabel("Placeholder", slot.transform(), "Sponsored", theme::fonts().caption,
                                theme::palette().inkSoft.withAlpha(0.55f), ui::TextAnchor::MiddleCenter);
  rect(caption).stretchToParent();
  if (filler()) filler()(slot.gameObject(), kind);
}

void buildPlainRow(eng::GameObject& root) {
  root.setName("ToyContainer");
  rowRoot(root, kRowHeight);
  tileRow(root);
  auto& row = root.addComponent<ToyContaner>();
  for (int i = 0; i < 3; ++i) row.toyItems.emplace_back(&makeTile(root.transform()));
}

// The slot covers two tiles and the gap between them, 2 * 304 + 28 = 636. With one more gap and
// the single tile that makes 968, the row's 1000 less its padding. Children are laid out in the
// order they are added, so the side is chosen by adding the slot before or after the tile.
void buildSideRow(eng::GameObject& root, bool nativeOnLeft) {
  root.setName(nativeOnLeft ? "NativeLeft" : "NativeRight");
  rowRoot(root, kRowHeight);
  tileRow(root);
  auto& row = root.addComponent<ToyContaner>();
  eng::Vec2 slotSize{2 * kTileWidth + kTileGap, kTileHeight};
  if (nativeOnLeft) nativeSlot(root.transform(), NativeSlotKind::Side, slotSize);
  row.toyItems.emplace_back(&makeTile(root.transform()));
  if (!nativeOnLeft) nativeSlot(root.transform(), NativeSlotKind::Side, slotSize);
}

// Has no ToyContaner, which is how widenRow tells it from the rows that hold tiles. The 28 taken
// off the slot's height matches the padding of 14 above and below.
void buildFullRow(eng::GameObject& root) {
  root.setName("NativeContainer");
  rowRoot(root, kNativeRowHeight);
  auto& h = root.addComponent<ui::HorizontalLayoutGroup>();
  h.padding = {kRowPad, kRowPad, 14, 14};
  h.childAlignment = ui::TextAnchor::UpperCenter;
  nativeSlot(root.transform(), NativeSlotKind::FullWidth,
             {3 * kTileWidth + 2 * kTileGap, kNativeRowHeight - 28});
}

}  // namespace

void setNativeSlotFiller(NativeSlotFiller f) { filler() = std::move(f); }

int columnsFor(float width) {
  // A generous cap: even an ultra-wide window keeps tiles a finger can tell apart from the ads.
  constexpr int kMostColumns = 8;
  // Adding one gap to the width lets each column count as a tile plus a gap, 332. A width of 1080
  // gives 1076 / 332, so 3; a fourth column fits from 1332, where it is 1328 / 332 = 4. A width of
  // 0 is clamped up to 3.
  int n = static_cast<int>((width - 2 * kRowPad + kTileGap) / (kTileWidth + kTileGap));
  return std::clamp(n, kTemplateColumns, kMostColumns);
}

void widenRow(eng::GameObject& row, int columns) {
  if (columns <= kTemplateColumns) return;
  auto& rt = ui::rectOf(row);
  rt.setSizeDelta({rowWidth(columns), rt.sizeDelta().y});
  eng::Transform* slot = row.transform().find(kNativeSlotName);
  auto* tiles = row.getComponent<ToyContaner>();
  if (!tiles) {  // the full-width ad row
    if (slot) {
      auto& sr = ui::rectOf(slot->gameObject());
      sr.setSizeDelta({columns * kTileWidth + (columns - 1) * kTileGap, sr.sizeDelta().y});
    }
    return;
  }
  // The slot counts as two columns, so a side row starts at 1 + 2 = 3 like a plain row and gets
  // columns - 2 tiles in the end.
  int have = static_cast<int>(tiles->toyItems.size()) + (slot ? 2 : 0);
  // Read before tiles are appended, since they land behind a right-hand slot; the slot is then
  // moved back to the end. A left-hand slot keeps its place at the front.
  bool slotLast = slot && slot->siblingIndex() == row.transform().childCount() - 1;
  for (int i = have; i < columns; ++i) tiles->toyItems.emplace_back(&makeTile(row.transform()));
  if (slotLast) slot->setSiblingIndex(row.transform().childCount() - 1);
}

// Each installed panel calls this, and the flag keeps the names from being added twice.
void registerTemplates() {
  static bool done = false;
  if (done) return;
  done = true;
  eng::Templates::add(kToyContainer, buildPlainRow);
  eng::Templates::add(kNativeLeft, [](eng::GameObject& root) { buildSideRow(root, true); });
  eng::Templates::add(kNativeRight, [](eng::GameObject& root) { buildSideRow(root, false); });
  eng::Templates::add(kNativeContainer, buildFullRow);
}

}  // namespace calmora::catalogue
