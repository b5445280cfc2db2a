/*
 * Decodes a small embedded Ogg clip and checks its rate, channel count, length and pitch, then
 * feeds truncated, altered and foreign bytes to the decoders, which must answer null.
 */
#include "engine/audio/ogg.h"

#include "engine/audio/wav.h"
#include "engine/core/log.h"

#include "tests/support/clip_metrics.h"
#include "tiny_ogg_fixture.h"

#include <gtest/gtest.h>

namespace eng::audio {
namespace {

TEST(Ogg, DecodesLayoutLengthAndPitch) {
  auto clip = decodeAudio(testing::kTinyOgg, "tiny");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->sampleRate(), 16000);
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_NEAR(clip->lengthSeconds(), 0.25, 0.01);
  const auto x = testing::channel(*clip, 0);
  EXPECT_NEAR(testing::peak(x), 0.5f, 0.05f);
  EXPECT_GT(testing::powerAt(x, 440.0, 16000), 100.0 * testing::powerAt(x, 660.0, 16000));
}

TEST(Ogg, CorruptStreamsFailCleanly) {
  log::init(log::Level::Critical);
  std::vector<std::uint8_t> bytes(std::begin(testing::kTinyOgg), std::end(testing::kTinyOgg));
  EXPECT_EQ(decodeOgg(std::span(bytes.data(), 3), "short"), nullptr);
  // The fixture must hold at least 200 bytes, since the span takes its length unchecked.
  for (std::size_t n : {std::size_t(4), std::size_t(40), std::size_t(200)}) {
    EXPECT_EQ(decodeOgg(std::span(bytes.data(), n), "cut"), nullptr) << n;
  }
  auto scrambled = bytes;
  // An Ogg page header is 27 bytes plus a segment table, so a single table entry puts the first
  // packet at offset 28. XOR with a nonzero value changes each byte it touches.
  for (std::size_t i = 28; i < 120; ++i) scrambled[i] ^= 0x5A;  // inside the identification header
  EXPECT_EQ(decodeOgg(scrambled, "scrambled"), nullptr);
  // Not Ogg at all is handed to the WAV reader, which says no as well.
  EXPECT_EQ(decodeAudio(std::vector<std::uint8_t>(64, 1), "junk"), nullptr);
}

}  // namespace
}  // namespace eng::audio
