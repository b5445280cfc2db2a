#include "engine/core/text_edit.h"

namespace eng::text {
namespace {

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Bytes a sequence starting with this lead byte takes; 0 for a byte that cannot lead.
std::size_t sequenceLength(unsigned char c) {
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) return 2;
  if (c >= 0xE0 && c <= 0xEF) return 3;
  if (c >= 0xF0 && c <= 0xF4) return 4;
  return 0;
}

}  // namespace

std::size_t previousCodePoint(std::string_view s, std::size_t end) {
  if (end > s.size()) end = s.size();
  if (end == 0) return 0;
  std::size_t i = end - 1;
  // Back over at most three continuation bytes to the lead byte.
  while (i > 0 && end - i < 4 && continuation(static_cast<unsigned char>(s[i]))) --i;
  if (sequenceLength(static_cast<unsigned char>(s[i])) == end - i) return i;
  return end - 1;  // not a whole sequence: one byte at a time
}

std::size_t codePointCount(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t end = s.size(); end > 0; end = previousCodePoint(s, end)) ++n;
  return n;
}

bool popBack(std::string& s) {
  if (s.empty()) return false;
  s.erase(previousCodePoint(s, s.size()));
  return true;
}

bool deleteBeforeCursor(std::string& s, std::string_view cursor) {
  if (s.size() <= cursor.size() || std::string_view(s).substr(s.size() - cursor.size()) != cursor) return false;
  std::size_t end = s.size() - cursor.size();
  std::size_t start = previousCodePoint(s, end);
  s.erase(start, end - start);
  return true;
}

}  // namespace eng::text
