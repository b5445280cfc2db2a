#pragma once
// Editing UTF-8 text by whole code points, so a delete never leaves half a character behind
// (which would show as a broken glyph and fail to encode). Broken input is taken apart byte
// by byte rather than refused.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng::text {

// Start of the code point that ends at `end` (0 when end is 0).
std::size_t previousCodePoint(std::string_view s, std::size_t end);
std::size_t codePointCount(std::string_view s);
// Removes the last code point; false when the text is empty.
bool popBack(std::string& s);
// For a text that ends with a cursor mark ("Hello|"): removes the code point before the mark.
// False (text unchanged) when only the mark is left or the text does not end with it.
bool deleteBeforeCursor(std::string& s, std::string_view cursor);

}  // namespace eng::text
