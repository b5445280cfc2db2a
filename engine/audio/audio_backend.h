#pragma once
// A sound device that pulls finished frames from a Mixer on its own thread.
#include <cstddef>

namespace eng::audio {

class Mixer;

struct AudioDeviceFormat {
  int sampleRate = 48000;
  int channels = 2;
  int bufferFrames = 512;
};

class IAudioBackend {
 public:
  virtual ~IAudioBackend() = default;
  // The mixer must outlive the backend's open period. Returns false (and logs) on failure.
  virtual bool open(const AudioDeviceFormat& format, Mixer& mixer) = 0;
  virtual bool start() = 0;
  virtual void stop() = 0;
  virtual void close() = 0;
  virtual bool isOpen() const = 0;
  // True when, once started, something keeps draining the mixer; voices are only worth
  // starting then, otherwise playbacks run on their play-heads alone.
  virtual bool pullsMixer() const = 0;
  virtual AudioDeviceFormat format() const = 0;
  virtual const char* name() const = 0;
};

}  // namespace eng::audio
