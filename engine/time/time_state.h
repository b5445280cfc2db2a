#pragma once
// Frame times of the current frame. Game time follows the time scale; unscaled and real time
// do not. Inside a physics step the frame time is the fixed step.
#include <cstdint>

namespace eng {

struct TimeState {
  float deltaTime = 0;          // scaled frame time (fixed step inside physics steps)
  float unscaledDeltaTime = 0;  // clamped frame time without the scale
  double time = 0;              // game clock (scaled)
  double unscaledTime = 0;
  double realtimeSinceStartup = 0;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  int maxFixedStepsPerFrame = 8;
  float timeScale = 1;
  int64_t frameCount = 0;
  bool inFixedStep = false;
  double fixedTime = 0;
  float frameDeltaTime = 0;  // the scaled frame time, also while inside a fixed step
};

// Game-facing accessors for the current engine's time.
namespace Time {
float deltaTime();
float unscaledDeltaTime();
float fixedDeltaTime();
double time();
double unscaledTime();
double realtimeSinceStartup();
float timeScale();
void setTimeScale(float scale);
int64_t frameCount();
double utcNow();    // wall clock, seconds since 1970 UTC
double localNow();  // wall clock in local time, seconds since 1970
int utcOffsetMinutes();
}  // namespace Time

}  // namespace eng
