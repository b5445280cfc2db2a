/*
 * Routes a response body to its decoder at compile time: ZRKSerializer::Deserialize calls
 * ResponseResolver, which picks by FormatterKind. Login and mailbox answers go through the
 * replaceable IZRKResponseResolver, text through the text_ member, and other types through a
 * JsonFormatter made on the spot. A std::exception thrown on the way is logged and becomes an
 * empty result.
 */
#pragma once
// Which decoder serves which result type, and the serializer that never throws to callers.
#include "engine/core/log.h"
#include "game/sdk/response_formatters.h"

#include <exception>
#include <memory>
#include <string>
#include <type_traits>

namespace calmora {

class IZRKResponseResolver {
 public:
  virtual ~IZRKResponseResolver() = default;
  virtual const IResponseFormatter<LoginResponse>& GetLoginResponseFormatter() const = 0;
  virtual const IResponseFormatter<std::vector<MailBoxItem>>& GetMailBoxResponseFormatter() const = 0;
};

// The returned references point at its own members, so they are valid only while the resolver
// lives.
class JsonResonseResolver final : public IZRKResponseResolver {
 public:
  const IResponseFormatter<LoginResponse>& GetLoginResponseFormatter() const override { return login_; }
  const IResponseFormatter<std::vector<MailBoxItem>>& GetMailBoxResponseFormatter() const override {
    return mailBox_;
  }

 private:
  JsonFormatter<LoginResponse> login_;
  MailBoxItemFormatter mailBox_;
};

enum class FormatterKind { Text = 0, LoginResponse = 1, MailBoxItems = 2, Other = -1 };

template <typename T>
constexpr FormatterKind FormatterKindOf() {
  if constexpr (std::is_same_v<T, std::string>) return FormatterKind::Text;
  else if constexpr (std::is_same_v<T, LoginResponse>) return FormatterKind::LoginResponse;
  else if constexpr (std::is_same_v<T, std::vector<MailBoxItem>>) return FormatterKind::MailBoxItems;
  else return FormatterKind::Other;
}

template <typename T>
constexpr const char* TypeNameOf() {
  // These two types cannot carry a kTypeName member. Any further result type must declare one, or
  // its use here does not compile.
  if constexpr (std::is_same_v<T, std::string>) return "std::string";
  else if constexpr (std::is_same_v<T, std::vector<MailBoxItem>>) return "std::vector<calmora::MailBoxItem>";
  else return T::kTypeName;
}

class ResponseResolver {
 public:
  // The pointer must not be null, since it is dereferenced without a check.
  explicit ResponseResolver(std::shared_ptr<const IZRKResponseResolver> resolver) : resolver_(std::move(resolver)) {}
  const IZRKResponseResolver& resolver() const { return *resolver_; }

  template <typename T>
  ZRKResult<T> Deserialize(std::string_view buffer) const {
    // if constexpr discards the other branches, which is needed because they return different
    // types: a std::string would not convert to an optional Campaign.
    constexpr FormatterKind kind = FormatterKindOf<T>();
    if constexpr (kind == FormatterKind::Text) return text_.Deserialize(buffer);
    else if constexpr (kind == FormatterKind::LoginResponse) return resolver_->GetLoginResponseFormatter().Deserialize(buffer);
    else if constexpr (kind == FormatterKind::MailBoxItems) return resolver_->GetMailBoxResponseFormatter().Deserialize(buffer);
    else return JsonFormatter<T>().Deserialize(buffer);
  }

 private:
  std::shared_ptr<const IZRKResponseResolver> resolver_;
  StringFormatter text_;
};

namespace ZRKSerializer {

// Logged always, whatever the SDK's log switch says.
void LogFailure(const char* typeName, const char* what);

// A decode that fails is logged and gives none (or empty text).
template <typename T>
ZRKResult<T> Deserialize(std::string_view buffer, const ResponseResolver& resolver) {
  try {
    return resolver.Deserialize<T>(buffer);
  } catch (const std::exception& e) {
    LogFailure(TypeNameOf<T>(), e.what());
  }
  // Reached only after a caught exception. For types decoded by JsonFormatter an empty body gives
  // none too, so only the log tells the two apart.
  return ZRKResult<T>{};
}

}  // namespace ZRKSerializer
}  // namespace calmora
