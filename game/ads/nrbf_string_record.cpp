/*
 * Writes a text into a fixed binary frame and reads it back, checking each field in the order it
 * was written. The writer and the parser share the record constants and must change together, or
 * stored files stop loading. The parser pulls fields through Reader, which refuses to read past
 * the end, and the first mismatch ends parsing with a reason.
 */
#include "game/ads/nrbf_string_record.h"

namespace calmora::nrbf {
namespace {

constexpr uint8_t kSerializedStreamHeader = 0x00;
constexpr uint8_t kBinaryObjectString = 0x06;
constexpr uint8_t kMessageEnd = 0x0B;

// Low byte first, whatever the machine's byte order: 1 becomes 01 00 00 00 and -1 becomes FF FF FF
// FF.
void putInt32(std::string& out, int32_t v) {
  auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

// Cursor over the input. A read that returns false leaves its output unusable, so the caller must
// stop there. pos_ never passes the end, which keeps the subtractions below from wrapping around.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> b) : bytes_(b) {}
  bool byte(uint8_t& v) {
    if (pos_ >= bytes_.size()) return false;
    v = bytes_[pos_++];
    return true;
  }
  bool int32(int32_t& v) {
    if (bytes_.size() - pos_ < 4) return false;
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(bytes_[pos_ + i]) << (8 * i);
    pos_ += 4;
    v = static_cast<int32_t>(u);
    return true;
  }
  // The 7-bit length prefix: at most five bytes, and the value must fit a non-negative int32.
  bool length(uint32_t& v) {
    v = 0;
    for (int i = 0; i < 5; ++i) {
      uint8_t b;
      if (!byte(b)) return false;
      // Four bytes have already given 28 bits, so the fifth may add only three, for a maximum of
      // 0x7FFFFFFF. The mask also rejects its continuation bit.
      if (i == 4 && (b & 0xF8)) return false;
      v |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
      if (!(b & 0x80)) return true;
    }
    return false;
  }
  bool text(uint32_t n, std::string& out) {
    // Checked before the copy, so a huge length in a damaged file fails here and allocates
    // nothing.
    if (bytes_.size() - pos_ < n) return false;
    out.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
    pos_ += n;
    return true;
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
};

// Writes the reason only on refusal; after a successful parse the caller's error string is
// unchanged.
std::optional<std::string> refuse(std::string* error, const char* why) {
  if (error) *error = why;
  return std::nullopt;
}

}  // namespace

std::string writeStringRecord(std::string_view text) {
  std::string out;
  // The frame needs 23 fixed bytes and at most 5 for the length, so 32 extra avoids regrowth.
  out.reserve(text.size() + 32);
  out.push_back(static_cast<char>(kSerializedStreamHeader));
  putInt32(out, 1);   // root object id
  putInt32(out, -1);  // header id
  putInt32(out, 1);   // major version
  putInt32(out, 0);   // minor version
  out.push_back(static_cast<char>(kBinaryObjectString));
  putInt32(out, 1);  // object id
  auto n = static_cast<uint32_t>(text.size());
  // Seven bits per byte, lowest first, with the high bit set while more follow: 300 becomes AC 02.
  // An empty text skips the loop and writes a single 00.
  while (n >= 0x80) {
    out.push_back(static_cast<char>((n & 0x7F) | 0x80));
    n >>= 7;
  }
  out.push_back(static_cast<char>(n));
  out.append(text);
  out.push_back(static_cast<char>(kMessageEnd));
  return out;
}

std::optional<std::string> parseStringRecord(std::span<const uint8_t> bytes, std::string* error) {
  Reader r(bytes);
  uint8_t type;
  int32_t rootId, headerId, major, minor;
  if (!r.byte(type)) return refuse(error, "End of stream encountered before parsing was completed.");
  if (type != kSerializedStreamHeader) return refuse(error, "The input stream is not a valid binary format.");
  if (!r.int32(rootId) || !r.int32(headerId) || !r.int32(major) || !r.int32(minor))
    return refuse(error, "End of stream encountered before parsing was completed.");
  if (major != 1 || minor != 0) return refuse(error, "The input stream has an unsupported format version.");
  if (!r.byte(type)) return refuse(error, "End of stream encountered before parsing was completed.");
  if (type != kBinaryObjectString) return refuse(error, "The input stream does not hold a string record.");
  int32_t objectId;
  uint32_t n;
  std::string text;
  if (!r.int32(objectId)) return refuse(error, "End of stream encountered before parsing was completed.");
  // Compared with the root id from the header, not with 1, so files that number their object
  // differently still load. The header id is read but not checked.
  if (objectId != rootId) return refuse(error, "The string record is not the root object.");
  if (!r.length(n)) return refuse(error, "The string length prefix is malformed.");
  if (!r.text(n, text)) return refuse(error, "End of stream encountered before parsing was completed.");
  if (!r.byte(type)) return refuse(error, "End of stream encountered before parsing was completed.");
  if (type != kMessageEnd) return refuse(error, "The string record is not followed by the message end.");
  return text;
}

std::optional<std::string> parseStringRecord(std::string_view bytes, std::string* error) {
  return parseStringRecord(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
                           error);
}

}  // namespace calmora::nrbf
