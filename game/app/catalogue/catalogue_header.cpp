/*
 * Builds what sits above the toy grid: the search field, the message for a search without matches,
 * and the row of recent toys. Each builder creates its widgets, wires the buttons to the component
 * that handles them, and stores the widgets in that component's fields. The search field and the
 * recent row scroll with the page content, while the message hangs on the panel itself. Parts that
 * depend on a query or on play history start inactive.
 */
#include "game/app/catalogue/catalogue_header.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "game/app/catalogue/recent_row.h"
#include "game/app/catalogue/tab_toy_panel.h"
#include "game/app/catalogue/toy_search_field.h"
#include "game/app/hub_look.h"
#include "game/ui/theme.h"
#include "game/ui/widgets.h"

namespace calmora {
namespace {

namespace ui = eng::ui;
using ui::TextAnchor;

// The strips are stacked from these: the search box spans 12 to 124 below the content's top, and
// the recent strip starts at 12 + 112 + 24 = 148 and is 290 - 24 = 266 tall.
constexpr float kTop = 12, kSearchTall = 112, kSearchGap = 24;
constexpr float kTile = 164, kRecentTall = 290;

// A full-width strip at `y` below the content's top.
ui::RectTransform& strip(const char* name, eng::Transform& parent, float y, float height) {
  auto& r = ui::makeRect(name, parent);
  r.setAnchors({0, 1}, {1, 1});
  r.setPivot({0.5f, 1});
  // Both anchors lie on the parent's top edge, so the offsets count down from it: y = 12 with
  // height 112 gives -124 for the bottom and -12 for the top. The 24 is the margin at each side.
  r.setOffsetMin({24, -y - height});
  r.setOffsetMax({-24, -y});
  return r;
}

ToySearchField& searchField(eng::Transform& content, TabToyPanel& panel) {
  const auto& pal = theme::palette();
  auto& box = strip("Search", content, kTop, kSearchTall);
  auto& pill = themed::makePanel("SearchField", box.transform(), pal.surface, kSearchTall / 2, true);
  rect(pill).stretchToParent();
  auto& field = pill.gameObject().addComponent<ToySearchField>();
  auto& press = pill.gameObject().addComponent<ui::Button>();
  press.colors = theme::buttonColors();
  press.onClick.addWiredNoArgs(field, &ToySearchField::OnFocus);
  if (auto glass = look::uiIcon("SEARCH")) {
    auto& icon = ui::makeImage("Icon", pill.transform(), eng::Color::white(), glass);
    icon.raycastTarget = false;
    ui::placeAt(rect(icon), {0, 0.5f}, {40, 0}, {64, 64});
  }
  auto& hint = themed::makeLabel("Placeholder", pill.transform(), "Find a toy", theme::fonts().body, pal.inkSoft,
                                 TextAnchor::MiddleLeft);
  auto& hr = rect(hint);
  hr.setAnchors({0, 0}, {1, 1});
  hr.setOffsetMin({132, 0});
  hr.setOffsetMax({-120, 0});
  auto& text = themed::makeLabel("Query", pill.transform(), "", theme::fonts().body, pal.ink, TextAnchor::MiddleLeft);
  auto& tr = rect(text);
  // The same insets as the placeholder, so a typed query begins where the hint did, with room kept
  // for the icon on the left and the clear button on the right. Change both together.
  tr.setAnchors({0, 0}, {1, 1});
  tr.setOffsetMin({132, 0});
  tr.setOffsetMax({-120, 0});
  // The caret marks the field as taking keys, at the text's start.
  auto& caret = ui::makeImage("Caret", pill.transform(), pal.accentDeep);
  caret.raycastTarget = false;
  // 124 is 8 units left of the text's inset of 132; moving the text means moving the caret too.
  ui::placeAt(rect(caret), {0, 0.5f}, {124, 0}, {4, 56});
  caret.gameObject().setActive(false);
  auto& clear = look::iconButton("BtnClearSearch", pill.transform(), "CLOSE", "x", 88);
  ui::placeAt(rect(clear), {1, 0.5f}, {-62, 0}, {88, 88});
  clear.onClick.addWiredNoArgs(field, &ToySearchField::OnClear);
  clear.gameObject().setActive(false);
  // The field's remaining reference, noMatchText, is set later by noMatchMessage.
  field.panel = panel;
  field.queryText = text;
  field.placeholder = hint;
  field.caret = caret.gameObject();
  field.clearButton = clear.gameObject();
  return field;
}

// Under the grid's top while a search finds nothing; kept out of the rows' layout.
void noMatchMessage(TabToyPanel& panel, ToySearchField& field) {
  const auto& pal = theme::palette();
  auto& box = ui::makeRect("MesNoMatch", panel.transform());
  box.gameObject().addComponent<ui::LayoutElement>().ignoreLayout = true;
  box.setAnchors({0, 1}, {1, 1});
  box.setPivot({0.5f, 1});
  box.setSizeDelta({0, 400});
  box.setAnchoredPosition({0, -60});
  if (auto glass = look::uiIcon("SEARCH")) {
    auto& icon = ui::makeImage("Picture", box.transform(), eng::Color::white(), glass);
    icon.raycastTarget = false;
    ui::placeAt(rect(icon), {0.5f, 1}, {0, 0}, {150, 150});
  }
  auto& title = themed::makeLabel("Title", box.transform(), "", theme::fonts().heading, pal.ink, TextAnchor::MiddleCenter);
  ui::placeAt(rect(title), {0.5f, 1}, {0, -200}, {900, 70});
  auto& body = themed::makeLabel("Body", box.transform(), "Try another word, or clear the search.", theme::fonts().body,
                                 pal.inkSoft, TextAnchor::MiddleCenter);
  ui::placeAt(rect(body), {0.5f, 1}, {0, -280}, {900, 60});
  // The message is shared: the field gets the title, whose text starts empty, and the panel gets
  // the whole box.
  field.noMatchText = title;
  panel.mesNoMatch = box.gameObject();
  box.gameObject().setActive(false);
}

void recentRow(eng::Transform& content, TabToyPanel& panel) {
  const auto& pal = theme::palette();
  auto& holder = strip("RecentHolder", content, kTop + kSearchTall + kSearchGap, kRecentTall - kSearchGap);
  // The component sits on the holder, which stays active, and only the row below it is switched
  // off at the end. On the row itself it would be inactive along with the tiles.
  auto& recent = holder.gameObject().addComponent<RecentRow>();
  auto& row = ui::makeRect("RecentRow", holder.transform());
  row.stretchToParent();
  auto& caption = themed::makeLabel("Caption", row.transform(), "Recently played", theme::fonts().caption, pal.inkSoft,
                                    TextAnchor::MiddleLeft);
  ui::placeAt(rect(caption), {0, 1}, {12, -6}, {500, 40});
  // Five tiles across the row's width, each opening its toy.
  for (int i = 0; i < RecentRow::kTiles; ++i) {
    auto& slot = ui::makeRect("RecentSlot", row.transform());
    const float share = 1.0f / RecentRow::kTiles;
    // Each slot takes a fifth of the width, so i = 1 runs from 0.2 to 0.4. The tile inside keeps
    // its fixed size of 164, so a wider screen widens the gaps and not the tiles.
    slot.setAnchors({share * static_cast<float>(i), 1}, {share * static_cast<float>(i + 1), 1});
    slot.setPivot({0.5f, 1});
    slot.setOffsetMin({0, -240});
    slot.setOffsetMax({0, -56});
    auto& tile = themed::makePanel("Recent" + std::to_string(i), slot.transform(), pal.surface, 32, true);
    ui::placeAt(rect(tile), {0.5f, 1}, {0, 0}, {kTile, kTile});
    auto& b = tile.gameObject().addComponent<ui::Button>();
    b.colors = theme::buttonColors();
    // The bound index must match the tile's place in recent.tiles, filled below.
    b.onClick.addWired(recent, &RecentRow::OnClickRecent, i);
    auto& icon = ui::makeImage("Icon", tile.transform(), eng::Color::white());
    icon.raycastTarget = false;
    icon.preserveAspect = true;
    rect(icon).setSizeDelta({kTile - 28, kTile - 28});
    auto& name = themed::makeLabel("Name", tile.transform(), "", theme::fonts().small, pal.ink, TextAnchor::MiddleCenter);
    ui::placeAt(rect(name), {0.5f, 0}, {0, -22}, {kTile + 30, 34});
    recent.tiles[static_cast<std::size_t>(i)] = {tile.gameObject(), icon, name};
    tile.gameObject().setActive(false);
  }
  recent.panel = panel;
  recent.row = row.gameObject();
  // These repeat the constants that place the strips, so the row's figures, 136 and 290, follow
  // any change to the layout.
  recent.searchHeight = kSearchTall + kSearchGap;
  recent.rowHeight = kRecentTall;
  row.gameObject().setActive(false);
}

}  // namespace

void installAllToysHeader(const eng::ui::ScrollParts& page, TabToyPanel& panel) {
  auto& field = searchField(page.content.transform(), panel);
  // Needs the field from the call above, since it stores the message title in it.
  noMatchMessage(panel, field);
  recentRow(page.content.transform(), panel);
  // Reserves 112 + 24 = 136 for the search strip alone, because the recent row starts hidden.
  panel.setTopOffset(kSearchTall + kSearchGap);
}

}  // namespace calmora
