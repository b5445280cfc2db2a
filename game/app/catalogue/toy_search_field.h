#pragma once
// The all-toys tab's search field: a tap puts the caret in it and the keyboard types (letters,
// digits, spaces; backspace takes one back, return is done, escape clears); the grid shows
// only the toys whose name holds what is typed. Its clear button empties it.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <string>
#include <string_view>

namespace eng::ui {
class Text;
}

namespace calmora {

class TabToyPanel;

class ToySearchField : public eng::Component {
  ENG_COMPONENT(ToySearchField)
 public:
  static constexpr std::size_t kMaxLength = 24;

  eng::Ref<TabToyPanel> panel;
  eng::Ref<eng::ui::Text> queryText;
  eng::Ref<eng::ui::Text> placeholder;
  eng::Ref<eng::GameObject> caret;
  eng::Ref<eng::GameObject> clearButton;
  eng::Ref<eng::ui::Text> noMatchText;  // under the grid's empty-result picture

  void OnFocus();
  void OnClear();
  // As if typed: keeps letters, digits and single spaces, up to kMaxLength.
  void setQuery(std::string_view text);
  const std::string& query() const { return query_; }
  bool focused() const { return focused_; }

  void onCreate() override { query_.reserve(kMaxLength); }
  void update() override;
  void onDisable() override;

 private:
  void type(char c);
  void apply();
  std::string query_;
  bool focused_ = false;
  float blink_ = 0;
};

}  // namespace calmora
