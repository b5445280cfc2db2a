// The save file: any bytes are unscrambled and parsed; whatever parses must write back and
// parse to the same state.
#include "engine/core/utf.h"
#include "game/services/data_controller.h"
#include "game/services/game_data.h"
#include "game/services/utils.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  auto key = calmora::DataController::scrambleKey();
  std::u16string plain = calmora::Utils::XOROperator(eng::utf8ToUtf16(bytes), key);
  for (const std::string& text : {eng::utf16ToUtf8(plain), bytes}) {
    auto parsed = calmora::GameData::fromJson(text);
    if (!parsed) continue;
    auto again = calmora::GameData::fromJson(parsed->toJson());
    if (!again || again->toJson() != parsed->toJson()) std::abort();
  }
  // Scrambling is its own inverse through the UTF-8 file encoding.
  std::u16string u = eng::utf8ToUtf16(bytes);
  auto scrambled = calmora::Utils::XOROperator(u, key);
  if (calmora::Utils::XOROperator(eng::utf8ToUtf16(eng::utf16ToUtf8(scrambled)), key) != u) std::abort();
  return 0;
}
