/*
 * Wraps the mailbox array in an object before ZRKJson::ReadItems reads it: "[]" becomes "{
 * "Items": []}".
 */
#include "game/sdk/response_formatters.h"

namespace calmora {

std::string StringFormatter::Deserialize(std::string_view buffer) const { return std::string(buffer); }

std::optional<std::vector<MailBoxItem>> MailBoxItemFormatter::Deserialize(std::string_view buffer) const {
  std::vector<MailBoxItem> items;
  // An empty body means an empty mailbox, not none.
  if (buffer.empty()) return items;
  std::string wrapped;
  wrapped.reserve(kPrefix.size() + buffer.size() + kSuffix.size());
  wrapped.append(kPrefix).append(buffer).append(kSuffix);
  ZRKJson::ReadItems(wrapped, items);
  return items;
}

}  // namespace calmora
