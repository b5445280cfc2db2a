/*
 * Converts between WAV bytes and audio clips. On the way in, loadWavFile reads a whole file and
 * parseWav walks its chunks, gathering the format and locating the samples; the format is judged
 * only after the walk, then each sample becomes a float. On the way out, encodeWav16 builds the
 * complete file in memory and writeWavFile stores it. Input that is rejected and files that cannot
 * be opened are logged and reported as null or false.
 */
#include "engine/audio/wav.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace eng::audio {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
// Marks a format chunk whose real sample code sits in the sub-format field further on.
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// WAV integers are little-endian; building them from bytes works for any alignment and host byte
// order.
std::uint32_t readU32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}
std::uint16_t readU16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }

void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}
void putU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(std::uint8_t(v));
  out.push_back(std::uint8_t(v >> 8));
}
void putTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// Zeros mean that no format chunk has been read; parseWav tests channels for this.
struct Format {
  std::uint16_t code = 0;
  int channels = 0;
  int rate = 0;
  int bits = 0;
};

// Handles just the layouts parseWav lets through: 32-bit float, 16-bit and 24-bit PCM. Whatever is
// neither float nor 16-bit is read as 24-bit, so a new format needs a branch here as well as
// there.
float decodeSample(const std::uint8_t* p, const Format& f) {
  if (f.code == kFormatFloat) {
    float v;
    // Copied rather than cast because p may be unaligned. NaN and infinities become silence, so
    // they cannot spread through later mixing.
    std::memcpy(&v, p, 4);
    return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
  }
  if (f.bits == 16) return static_cast<std::int16_t>(readU16(p)) / 32768.0f;
  // 24-bit: sign-extend through the top byte of a 32-bit word.
  std::int32_t v = std::int32_t(std::uint32_t(p[0]) << 8 | std::uint32_t(p[1]) << 16 |
                                std::uint32_t(p[2]) << 24) >> 8;
  return v / 8388608.0f;
}

}  // namespace

ClipPtr parseWav(std::span<const std::uint8_t> bytes, std::string name) {
  const std::uint8_t* b = bytes.data();
  const std::size_t n = bytes.size();
  if (n < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) {
    log::error("wav '{}': not a RIFF/WAVE file", name);
    return nullptr;
  }
  Format fmt;
  const std::uint8_t* data = nullptr;
  std::size_t dataSize = 0;
  std::size_t pos = 12;
  // Guarantees a full 8-byte chunk header, and with it that avail below cannot wrap under zero.
  while (pos + 8 <= n) {
    const std::uint8_t* chunk = b + pos;
    const std::size_t size = readU32(chunk + 4);
    const std::size_t avail = n - pos - 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      // Both the declared size and the bytes present are tested, since the reads below reach 16
      // bytes into the chunk body.
      if (size < 16 || avail < 16) {
        log::error("wav '{}': truncated fmt chunk", name);
        return nullptr;
      }
      fmt.code = readU16(chunk + 8);
      fmt.channels = readU16(chunk + 10);
      fmt.rate = static_cast<int>(readU32(chunk + 12));
      fmt.bits = readU16(chunk + 22);
      if (fmt.code == kFormatExtensible) {
        if (size < 40 || avail < 40) {
          log::error("wav '{}': truncated extensible fmt chunk", name);
          return nullptr;
        }
        fmt.code = readU16(chunk + 32);  // first two bytes of the sub-format GUID
      }
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = chunk + 8;
      // Writers that stream often leave a wrong size; keep what is really there.
      if (size > avail) log::warn("wav '{}': data chunk claims {} bytes, {} present", name, size, avail);
      dataSize = std::min(size, avail);
      // The walk ends at the first data chunk, so a format chunk has to come before it; one placed
      // later is not seen.
      break;
    }
    // A 5-byte chunk advances by 8 + 5 + 1 = 14. Without the pad byte, every later chunk would be
    // read one byte off.
    pos += 8 + size + (size & 1);  // chunks are padded to even sizes
  }
  // Also catches a format chunk that declares zero channels, which would make frameBytes zero in
  // the division below.
  if (fmt.channels == 0) {
    log::error("wav '{}': no fmt chunk", name);
    return nullptr;
  }
  if (!data) {
    log::error("wav '{}': no data chunk", name);
    return nullptr;
  }
  const bool pcmOk = fmt.code == kFormatPcm && (fmt.bits == 16 || fmt.bits == 24);
  const bool floatOk = fmt.code == kFormatFloat && fmt.bits == 32;
  if (!pcmOk && !floatOk) {
    log::error("wav '{}': unsupported format {} with {} bits", name, fmt.code, fmt.bits);
    return nullptr;
  }
  // Rates too large for int turn negative in the cast above and are refused here by the <= 0 test.
  if (fmt.channels > 2 || fmt.rate <= 0 || fmt.rate > 384000) {
    log::error("wav '{}': unsupported layout ({} channels, {} Hz)", name, fmt.channels, fmt.rate);
    return nullptr;
  }
  const std::size_t bytesPerSample = fmt.bits / 8;
  const std::size_t frameBytes = bytesPerSample * fmt.channels;
  // Integer division drops an incomplete last frame: 10 bytes of 16-bit stereo give 2 frames, and
  // 2 bytes are ignored.
  const std::size_t frames = dataSize / frameBytes;
  std::vector<float> samples(frames * fmt.channels);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = decodeSample(data + i * bytesPerSample, fmt);
  return AudioClip::create(std::move(name), fmt.rate, fmt.channels, std::move(samples));
}

ClipPtr loadWavFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log::error("wav: cannot open '{}'", path);
    return nullptr;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return parseWav(bytes, path);
}

std::vector<std::uint8_t> encodeWav16(const AudioClip& clip) {
  const auto samples = clip.samples();
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<std::uint8_t> out;
  // The header takes 44 bytes: 12 for RIFF/WAVE, 24 for the format chunk and 8 for the data
  // chunk's own header.
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field, hence 44 - 8 = 36 plus the samples.
  putU32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  putU32(out, 16);
  putU16(out, kFormatPcm);
  putU16(out, static_cast<std::uint16_t>(clip.channels()));
  putU32(out, static_cast<std::uint32_t>(clip.sampleRate()));
  // Bytes per second, then bytes per frame: 48 kHz stereo gives 192000 and 4.
  putU32(out, static_cast<std::uint32_t>(clip.sampleRate() * clip.channels() * 2));
  putU16(out, static_cast<std::uint16_t>(clip.channels() * 2));
  putU16(out, 16);
  putTag(out, "data");
  putU32(out, dataBytes);
  for (float s : samples) {
    // Scaling by 32767 keeps +1.0 within 16 bits. The decoder divides by 32768, so full scale
    // comes back as about 0.99997.
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    putU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  }
  return out;
}

bool writeWavFile(const AudioClip& clip, const std::string& path) {
  const auto bytes = encodeWav16(clip);
  std::ofstream out(path, std::ios::binary);
  if (!out) {
    log::error("wav: cannot write '{}'", path);
    return false;
  }
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace eng::audio
