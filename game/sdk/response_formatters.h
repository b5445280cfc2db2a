#pragma once
// Decoders of response bodies. None of them throws for an empty body; JsonFormatter throws for
// a body that is not a JSON object, which ZRKSerializer turns into a logged none.
#include "game/sdk/mailbox_item.h"
#include "game/sdk/zrk_json.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calmora {

// What a decode gives: text is never none; other results may be.
template <typename T>
using ZRKResult = std::conditional_t<std::is_same_v<T, std::string>, std::string, std::optional<T>>;

template <typename T>
class IResponseFormatter {
 public:
  virtual ~IResponseFormatter() = default;
  virtual ZRKResult<T> Deserialize(std::string_view buffer) const = 0;
};

class StringFormatter final : public IResponseFormatter<std::string> {
 public:
  // The bytes as they came: the backend speaks UTF-8, and reading bytes as text cannot fail.
  std::string Deserialize(std::string_view buffer) const override;
};

template <typename T>
class JsonFormatter final : public IResponseFormatter<T> {
 public:
  std::optional<T> Deserialize(std::string_view buffer) const override {
    if (buffer.empty()) return std::nullopt;
    T out;
    ZRKJson::Read(buffer, out);
    return out;
  }
};

class MailBoxItemFormatter final : public IResponseFormatter<std::vector<MailBoxItem>> {
 public:
  static constexpr std::string_view kPrefix = "{ \"Items\": ";
  static constexpr std::string_view kSuffix = "}";
  std::optional<std::vector<MailBoxItem>> Deserialize(std::string_view buffer) const override;
};

}  // namespace calmora
