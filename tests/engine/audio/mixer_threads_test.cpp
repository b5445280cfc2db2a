// The device-thread contract: mixing never touches the heap, and the game thread may drive the
// mixer while another thread mixes (run under the thread sanitizer too).
#include "tests/support/heap_watch.h"
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>


namespace eng::audio {
namespace {

ClipPtr clip(std::size_t frames, int rate, int channels) {
  return AudioClip::create("c", rate, channels, std::vector<float>(frames * channels, 0.01f));
}

TEST(MixerThreads, MixingAllocatesAndFreesNothing) {
  Mixer m;
  std::vector<VoiceId> ids;
  for (int i = 0; i < 40; ++i) {
    // Short clips end during mixing: their last reference must not be dropped on the device side.
    ids.push_back(m.play(clip(i % 2 ? 300 : 48000, i % 3 ? 48000 : 22050, 1 + i % 2),
                         {.pitch = 0.9f + 0.01f * i, .loop = i % 5 == 0}));
  }
  m.pause(ids[1]);
  m.stop(ids[2]);
  m.setPitch(ids[3], 1.5f);
  m.seek(ids[4], 0.2);
  std::vector<float> out(4096 * 2);
  std::vector<std::int16_t> pcm(4096 * 2);
  long heapCalls = 0;
  auto deviceSide = [&](auto&& fn) {  // only the device side's calls are watched
    calmora::testing::HeapWatch watch;
    fn();
    heapCalls += watch.allocations() + watch.frees();
  };
  for (int i = 0; i < 20; ++i) {
    deviceSide([&] {
      m.mix(out.data(), 4096);  // several internal passes per call
      m.mixInt16(pcm.data(), 512, 1);
    });
  }
  m.stopAll();
  deviceSide([&] { m.mix(out.data(), 4096); });
  EXPECT_EQ(heapCalls, 0);
  EXPECT_EQ(m.activeVoices(), 0);
}

TEST(MixerThreads, GameThreadDrivesWhileDeviceThreadMixes) {
  Mixer m(MixerConfig{.voices = 16, .commandCapacity = 64});
  std::vector<std::weak_ptr<const AudioClip>> watch;
  std::atomic<bool> done{false};
  std::thread device([&] {
    std::vector<float> out(256 * 2);
    while (!done.load()) m.mix(out.data(), 256);
    for (int i = 0; i < 8; ++i) m.mix(out.data(), 256);  // drain the last commands and fades
  });
  std::vector<VoiceId> live;
  for (int i = 0; i < 3000; ++i) {
    auto c = clip(200 + i % 700, i % 2 ? 48000 : 44100, 1);
    if (i % 50 == 0) watch.push_back(c);
    live.push_back(m.play(std::move(c), {.loop = i % 7 == 0}));
    const VoiceId& v = live[static_cast<std::size_t>(i * 7919) % live.size()];
    switch (i % 4) {
      case 0: m.stop(v); break;
      case 1: m.pause(v); break;
      case 2: m.resume(v); break;
      default: m.setVolume(v, 0.5f); break;
    }
    (void)m.isActive(v);
  }
  m.stopAll();
  done = true;
  device.join();
  m.collectGarbage();
  EXPECT_EQ(m.activeVoices(), 0);
  for (const auto& w : watch) EXPECT_TRUE(w.expired());  // no reference leaked in the rings
}

}  // namespace
}  // namespace eng::audio
