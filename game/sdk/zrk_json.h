#pragma once
// JSON reading of the SDK's answers. Members are matched by name; a missing or mistyped member
// keeps its default. Text that is not a JSON object throws std::runtime_error; the message never
// quotes the text, which may hold a token.
#include "game/sdk/ads_models.h"
#include "game/sdk/login_info.h"
#include "game/sdk/mailbox_item.h"
#include "game/sdk/update_info.h"

#include <string>
#include <string_view>
#include <vector>

namespace calmora::ZRKJson {

void Read(std::string_view text, LoginResponse& out);
void Read(std::string_view text, ErrorMessage& out);
void Read(std::string_view text, UpdateInfo& out);
void Read(std::string_view text, Campaign& out);
// Reads the member "Items" of a wrapper object.
void ReadItems(std::string_view text, std::vector<MailBoxItem>& out);

// Body of the update query: appId, os, version, lang, sdkVersion in this order.
std::string WriteUpdateQuery(const LoginInfo& info, std::string_view lang, std::string_view sdkVersion);

}  // namespace calmora::ZRKJson
