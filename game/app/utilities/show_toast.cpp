/*
 * Hands the message to the current platform's own toast; nothing is kept here.
 */
#include "game/app/utilities/show_toast.h"

#include "engine/platform/iplatform.h"
#include "engine/platform/platform_access.h"

namespace calmora {

void ShowToast::ShowToastMessage(std::string_view message) { eng::currentPlatform().showToast(message); }

}  // namespace calmora
