/*
 * Stores booleans as integers through the shared settings. Reading compares with 1, so a stored 2
 * or -1 comes back as false.
 */
#include "game/services/bool_settings.h"

#include "engine/storage/settings.h"

namespace calmora::BoolSettings {

bool SetBool(std::string_view key, bool value) {
  eng::Settings::instance().setInt(key, value ? 1 : 0);
  return true;
}

bool GetBool(std::string_view key) { return eng::Settings::instance().getInt(key, 0) == 1; }

bool GetBool(std::string_view key, bool defaultValue) {
  // The default goes through the same 1 or 0 encoding, so one comparison serves both cases.
  return eng::Settings::instance().getInt(key, defaultValue ? 1 : 0) == 1;
}

}  // namespace calmora::BoolSettings
