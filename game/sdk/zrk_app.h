#pragma once
// The app-update query.
#include "game/sdk/update_info.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace calmora::ZRKApp {

std::string GetUpdateUrl();
std::string BuildUpdateBody(std::string_view lang);
// onSuccess runs only for a non-empty answer that parses; request errors reach errorCallback.
// Nothing happens without an SDK object.
void GetUpdate(std::string_view lang, std::function<void(const UpdateInfo&)> onSuccess,
               std::function<void(int64_t status, const std::string& message)> errorCallback);

}  // namespace calmora::ZRKApp
