/*
 * Turns key presses or a given text into a short lower-case query and hands it to the toy grid.
 * Characters enter through type, which filters and caps them one by one; apply then brings the
 * grid and the field's own texts and buttons in line with the query. Keys are read only while the
 * field has focus, which return, escape or disabling ends.
 */
#include "game/app/catalogue/toy_search_field.h"

#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/time/time_state.h"
#include "engine/ui/text.h"
#include "game/app/catalogue/tab_toy_panel.h"

#include <cctype>
#include <fmt/core.h>

namespace calmora {

void ToySearchField::OnFocus() {
  focused_ = true;
  blink_ = 0;
}

void ToySearchField::OnClear() {
  query_.clear();
  apply();
}

void ToySearchField::onDisable() {
  // update returns early without focus, so a caret left lit here would stay lit when the field
  // comes back.
  focused_ = false;
  if (auto* c = caret.get()) c->setActive(false);
}

void ToySearchField::setQuery(std::string_view text) {
  query_.clear();
  for (char c : text) type(c);
  apply();
}

// Drops what the query can't hold, including a leading or doubled space: " Ab  c!" becomes "ab c".
// The cast to unsigned char is needed because isalnum and tolower are undefined for negative
// values.
void ToySearchField::type(char c) {
  if (query_.size() >= kMaxLength) return;
  const auto u = static_cast<unsigned char>(c);
  if (std::isalnum(u)) query_ += static_cast<char>(std::tolower(u));
  else if (c == ' ' && !query_.empty() && query_.back() != ' ') query_ += ' ';
}

void ToySearchField::apply() {
  if (auto* p = panel.get()) p->setFilter(query_);
  if (auto* t = queryText.get()) t->setText(query_);
  if (auto* p = placeholder.get()) p->gameObject().setActive(query_.empty());
  if (auto* b = clearButton.get()) b->setActive(!query_.empty());
  if (auto* t = noMatchText.get()) t->setText(fmt::format("No toy matches \"{}\"", query_));
}

void ToySearchField::update() {
  if (!focused_) return;
  using eng::Input;
  using eng::KeyCode;
  const std::size_t before = query_.size();
  bool changed = false;
  for (int k = static_cast<int>(KeyCode::A); k <= static_cast<int>(KeyCode::Z); ++k)
    if (Input::getKeyDown(static_cast<KeyCode>(k))) type(static_cast<char>('a' + (k - static_cast<int>(KeyCode::A))));
  for (int k = static_cast<int>(KeyCode::Alpha0); k <= static_cast<int>(KeyCode::Alpha9); ++k)
    if (Input::getKeyDown(static_cast<KeyCode>(k))) type(static_cast<char>('0' + (k - static_cast<int>(KeyCode::Alpha0))));
  if (Input::getKeyDown(KeyCode::Space)) type(' ');
  if (Input::getKeyDown(KeyCode::Backspace) && !query_.empty()) {
    query_.pop_back();
    // A letter typed in the same frame as a backspace leaves the length as it was, so the length
    // test below would miss the change.
    changed = true;
  }
  if (Input::getKeyDown(KeyCode::Escape) && !query_.empty()) {
    query_.clear();
    changed = true;
  }
  if (changed || query_.size() != before) apply();
  if (Input::getKeyDown(KeyCode::Return) || Input::getKeyDown(KeyCode::Escape)) focused_ = false;
  blink_ += static_cast<float>(eng::Time::unscaledDeltaTime());
  // Half a second on, half a second off: 0.6 gives 1, which is odd, so the caret is hidden.
  // Testing focused_ also puts it out in the frame that ends focus.
  if (auto* c = caret.get()) c->setActive(focused_ && static_cast<int>(blink_ * 2) % 2 == 0);
}

}  // namespace calmora
