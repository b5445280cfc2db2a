#pragma once
// One analytics event and the batch text the backend reads. The rendering is fixed byte for
// byte: "[ " elements ", " " ]", members in order, only seven characters escaped.
#include "game/sdk/parameter.h"

#include <string>
#include <string_view>
#include <vector>

namespace calmora {

class EventItem {
 public:
  explicit EventItem(std::string eventName) : eventName_(std::move(eventName)) {}

  const std::string& eventName() const { return eventName_; }
  const std::vector<Parameter>& parameters() const { return parameters_; }
  // A repeated name keeps its first position and takes the new value.
  void AddParameter(Parameter parameter);
  std::string ToJson() const;

 private:
  std::string eventName_;
  std::vector<Parameter> parameters_;
};

// Backslash, quote, newline, carriage return, tab, backspace and form feed; nothing else.
std::string EscapeEventString(std::string_view text);
std::string RenderEventBatch(const std::vector<EventItem>& batch);

}  // namespace calmora
