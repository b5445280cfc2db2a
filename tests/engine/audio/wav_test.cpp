/*
 * Checks the WAV reader and writer both in memory and through a temporary file. wavBytes builds a
 * stream byte by byte for layouts that encodeWav16 does not write, and parseWav must then return a
 * clip with the expected samples, or null together with a logged error. The encoder's own output
 * goes back through the reader for the round trips, once directly and once by way of a file.
 */
#include "engine/audio/wav.h"

#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace eng::audio {
namespace {

// Minimal RIFF writer for formats the encoder does not produce.
std::vector<std::uint8_t> wavBytes(std::uint16_t format, int channels, int rate, int bits,
                                   const std::vector<std::uint8_t>& data, bool extensible = false) {
  std::vector<std::uint8_t> out;
  // The three writers append to out through a reference capture, low byte first, so the stream is
  // little-endian on any host.
  auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i))); };
  auto u16 = [&](std::uint16_t v) { out.push_back(std::uint8_t(v)); out.push_back(std::uint8_t(v >> 8)); };
  auto tag = [&](const char* t) { for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(t[i])); };
  const std::uint32_t fmtSize = extensible ? 40 : 16;
  tag("RIFF");
  // The RIFF size counts all that follows it: the WAVE tag, the fmt chunk, LIST with its pad byte,
  // and data. Two mono 16-bit samples give 4 + 24 + 14 + 12 = 54, in a buffer of 62 bytes.
  u32(4 + 8 + fmtSize + 8 + 6 + 8 + std::uint32_t(data.size()));
  tag("WAVE");
  tag("fmt ");
  u32(fmtSize);
  u16(extensible ? 0xFFFE : format);
  u16(std::uint16_t(channels));
  u32(std::uint32_t(rate));
  u32(std::uint32_t(rate * channels * bits / 8));
  u16(std::uint16_t(channels * bits / 8));
  u16(std::uint16_t(bits));
  // The extension takes 2 + 2 + 4 + 16 = 24 bytes, which brings the fmt chunk from 16 to the
  // declared 40. The 22 counts what follows its own field.
  if (extensible) {
    u16(22);
    u16(std::uint16_t(bits));
    u32(3);
    u16(format);  // sub-format GUID starts with the plain format code
    for (int i = 0; i < 14; ++i) out.push_back(0);
  }
  tag("LIST");  // an unrelated, odd-sized chunk before data must be skipped with its pad byte
  u32(5);
  for (int i = 0; i < 6; ++i) out.push_back('x');
  tag("data");
  u32(std::uint32_t(data.size()));
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

// Copies the floats in host byte order, so the result is WAV data only on a little-endian machine.
std::vector<std::uint8_t> floatData(std::initializer_list<float> values) {
  std::vector<std::uint8_t> out(values.size() * 4);
  std::memcpy(out.data(), std::data(values), out.size());
  return out;
}

TEST(Wav, Encode16RoundTripKeepsLayoutAndSamples) {
  std::vector<float> samples = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f};
  auto clip = AudioClip::create("rt", 22050, 2, samples);
  auto back = parseWav(encodeWav16(*clip), "rt");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->sampleRate(), 22050);
  EXPECT_EQ(back->channels(), 2);
  ASSERT_EQ(back->frames(), 3u);
  // One 16-bit step is about 1/32768, so the tolerance covers a single step of rounding but not
  // two, even at full scale.
  for (std::size_t i = 0; i < samples.size(); ++i) EXPECT_NEAR(back->samples()[i], samples[i], 1.0 / 32000) << i;
}

TEST(Wav, ReadsFloatAnd24BitIncludingExtensibleHeaders) {
  auto f = parseWav(wavBytes(3, 1, 48000, 32, floatData({0.25f, -0.75f})), "float");
  ASSERT_TRUE(f);
  EXPECT_FLOAT_EQ(f->samples()[0], 0.25f);
  EXPECT_FLOAT_EQ(f->samples()[1], -0.75f);

  // 24-bit: 0x400000 is +0.5, 0xC00000 is -0.5.
  auto p = parseWav(wavBytes(1, 1, 44100, 24, {0x00, 0x00, 0x40, 0x00, 0x00, 0xC0}, true), "pcm24");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->sampleRate(), 44100);
  EXPECT_FLOAT_EQ(p->samples()[0], 0.5f);
  EXPECT_FLOAT_EQ(p->samples()[1], -0.5f);
}

TEST(Wav, DataChunkShorterThanDeclaredKeepsWholeFrames) {
  auto bytes = wavBytes(1, 2, 48000, 16, std::vector<std::uint8_t>(16, 0));
  // A stereo 16-bit frame takes 4 bytes. Of the 16 data bytes 11 remain: two frames and three
  // bytes left over.
  bytes.resize(bytes.size() - 5);  // cuts into the third of four stereo frames
  auto clip = parseWav(bytes, "short");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->frames(), 2u);
}

TEST(Wav, RejectsBadInputWithAnErrorAndNoCrash) {
  log::init(log::Level::Critical);
  const auto good = wavBytes(1, 1, 48000, 16, {1, 0, 2, 0});
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Case> cases = {
      {"empty", {}},
      {"not riff", std::vector<std::uint8_t>(64, 'a')},
      {"8-bit pcm", wavBytes(1, 1, 8000, 8, {0, 0})},
      {"three channels", wavBytes(1, 3, 48000, 16, std::vector<std::uint8_t>(6, 0))},
      {"zero rate", wavBytes(1, 1, 0, 16, {0, 0})},
      {"float of 16 bits", wavBytes(3, 1, 48000, 16, {0, 0})},
  };
  auto noData = good;
  // The data tag sits at offset 50, after 12 bytes of RIFF header, 24 of fmt and 14 of LIST.
  std::memcpy(noData.data() + 12 + 8 + 16 + 14, "junk", 4);  // rename the data chunk
  cases.push_back({"no data chunk", noData});
  for (const Case& c : cases) {
    // Cleared for each case, so an error logged by the previous one cannot satisfy the check
    // below.
    log::capture().clear();
    EXPECT_EQ(parseWav(c.bytes, c.what), nullptr) << c.what;
    EXPECT_FALSE(log::capture().linesAtLeast(log::Level::Error).empty()) << c.what;
  }
  // Every truncation of the header must fail cleanly (and never read past the buffer).
  const std::size_t headerEnd = good.size() - 4;
  for (std::size_t n = 0; n < headerEnd; ++n) {
    EXPECT_EQ(parseWav(std::span(good.data(), n), "cut"), nullptr) << n;
  }
}

TEST(Wav, FileRoundTripAndMissingFile) {
  log::init(log::Level::Critical);
  const auto path = (std::filesystem::temp_directory_path() / "calmora_wav_test.wav").string();
  auto clip = AudioClip::create("f", 48000, 1, {0.0f, 0.5f, 0.0f});
  ASSERT_TRUE(writeWavFile(*clip, path));
  auto back = loadWavFile(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->frames(), 3u);
  // With the file gone, the same path serves as the missing-file case.
  std::filesystem::remove(path);
  EXPECT_EQ(loadWavFile(path), nullptr);
}

}  // namespace
}  // namespace eng::audio
