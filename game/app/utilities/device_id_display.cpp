/*
 * Writes the platform's device id into the Text beside it whenever enabled; without a Text nothing
 * happens.
 */
#include "game/app/utilities/device_id_display.h"

#include "engine/platform/iplatform.h"
#include "engine/platform/platform_access.h"
#include "engine/ui/text.h"

namespace calmora {

void DeviceIdDisplay::onEnable() {
  if (auto* t = getComponent<eng::ui::Text>()) t->setText("Devide_Id: " + eng::currentPlatform().deviceUniqueId());
}

}  // namespace calmora
