/*
 * Renders analytics events by hand: RenderEventBatch joins the text of each EventItem::ToJson,
 * which passes names and values through EscapeEventString. Parameter values are written as quoted
 * strings, numbers included.
 */
#include "game/sdk/event_item.h"

namespace calmora {

void EventItem::AddParameter(Parameter parameter) {
  // A linear search keeps insertion order, which is also output order: a=1, b=2, then a=3 renders
  // a as 3, still before b.
  for (auto& p : parameters_) {
    if (p.name == parameter.name) {
      p.value = std::move(parameter.value);
      return;
    }
  }
  parameters_.push_back(std::move(parameter));
}

std::string EscapeEventString(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      // Other control characters and UTF-8 bytes pass through unchanged.
      default: out += c;
    }
  }
  return out;
}

namespace {
void quoted(std::string& out, std::string_view text) {
  out += '"';
  out += EscapeEventString(text);
  out += '"';
}
}  // namespace

std::string EventItem::ToJson() const {
  std::string out = "{";
  quoted(out, "eventName");
  out += ':';
  quoted(out, eventName_);
  out += ", ";
  quoted(out, "parameters");
  out += ":{";
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    if (i) out += ", ";
    quoted(out, parameters_[i].name);
    out += ':';
    quoted(out, parameters_[i].value);
  }
  out += "}}";
  return out;
}

// An empty batch gives the two brackets with two spaces between them.
std::string RenderEventBatch(const std::vector<EventItem>& batch) {
  std::string out = "[ ";
  for (std::size_t i = 0; i < batch.size(); ++i) {
    if (i) out += ", ";
    out += batch[i].ToJson();
  }
  out += " ]";
  return out;
}

}  // namespace calmora
