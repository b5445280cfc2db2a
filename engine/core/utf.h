#pragma once
// UTF-8 <-> UTF-16 conversion. Unpaired surrogates survive a round trip (encoded as three-byte
// sequences), so text scrambled unit by unit can always be written and read back.
#include <string>
#include <string_view>

namespace eng {

std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view utf16);

}  // namespace eng
