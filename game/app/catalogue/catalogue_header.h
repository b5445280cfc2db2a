#pragma once
// What sits above the all-toys grid in its scroll content: the search field with its clear
// button (and the grid's empty-result message), then the recently played row.
namespace eng::ui {
struct ScrollParts;
}

namespace calmora {

class TabToyPanel;

void installAllToysHeader(const eng::ui::ScrollParts& page, TabToyPanel& panel);

}  // namespace calmora
