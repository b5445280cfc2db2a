/*
 * Finds a clickable control by object name and proves that a press at its centre would reach it,
 * by running the same raycast and handler search on that pixel. Candidates are tried in turn and
 * the first to pass every check wins, so duplicate names are allowed.
 */
#include "engine/ui/click_resolver.h"

#include "engine/scene/world.h"
#include "engine/ui/selectable.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

#include <fmt/format.h>

namespace eng::ui {

bool UiClickResolver::locate(std::string_view name, Vec2& pixel, std::string& why) {
  World* world = World::current();
  if (!world) {
    why = "there is no scene";
    return false;
  }
  // Comes before the group, entry and raycast queries below, which all read the UI system's state.
  ui_.refresh();
  std::string reason = "no active button has that name";
  // Buttons, and any other control that clicks (toggles).
  for (Selectable* b : world->findObjectsOfType<Selectable>()) {
    if (b->gameObject().name() != name || !(b->uiEventMask() & kUiClick)) continue;
    if (!b->isInteractable()) {
      reason = "it is not interactable";
      continue;
    }
    // The button is visible through its own (or its target's) graphic.
    Graphic* g = b->targetGraphic.get();
    if (!g) g = b->getComponent<Graphic>();
    const UiSystem::Group* group = g ? ui_.groupOf(g) : nullptr;
    const UiSystem::Entry* entry = g ? ui_.entryOf(g) : nullptr;
    if (!group || !entry || !group->hasMath) {
      reason = "it is not on a drawn canvas";
      continue;
    }
    if (entry->alpha * g->color().a <= 0.001f) {
      reason = "it is fully transparent";
      continue;
    }
    RectTransform* rt = b->getComponent<RectTransform>();
    if (!rt) rt = g->rectTransform();
    Vec3 s = group->math.worldToScreenPoint(rt->worldCenter());
    Vec2 px{s.x, s.y};
    UiSystem::Hit hit;
    GameObject* top = ui_.raycast(px, hit) ? &hit.graphic->gameObject() : nullptr;
    // Compares the handler, not the graphic that was hit, so a graphic on another object is fine
    // as long as its click leads back to this control.
    if (findHandler(top, kUiClick) != &b->gameObject()) {
      reason = top ? fmt::format("'{}' covers it", top->name()) : "nothing takes a press at its centre";
      continue;
    }
    pixel = px;
    return true;
  }
  // With several failed candidates, this is the reason of the last one; pixel is left as it was.
  why = reason;
  return false;
}

}  // namespace eng::ui
