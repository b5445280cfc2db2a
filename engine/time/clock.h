#pragma once
// Clocks the engine reads. Real time drives frames; the wall clock gives local and UTC dates.
// Both are injectable so headless runs and tests control them.
#include <cstdint>

namespace eng {

class IClock {
 public:
  virtual ~IClock() = default;
  // Monotonic seconds since some fixed start.
  virtual double realSeconds() const = 0;
};

class IWallClock {
 public:
  virtual ~IWallClock() = default;
  // Seconds since 1970-01-01 UTC, with fractions.
  virtual double utcSeconds() const = 0;
  // Offset of local time from UTC, in minutes.
  virtual int utcOffsetMinutes() const = 0;
  double localSeconds() const { return utcSeconds() + utcOffsetMinutes() * 60.0; }
};

class SystemClock final : public IClock {
 public:
  SystemClock();
  double realSeconds() const override;

 private:
  int64_t startNs_;
};

class SystemWallClock final : public IWallClock {
 public:
  double utcSeconds() const override;
  int utcOffsetMinutes() const override;
};

// Advanced by hand: headless runs step it by the frame time.
class FakeClock final : public IClock {
 public:
  double realSeconds() const override { return now_; }
  void advance(double seconds) { now_ += seconds; }
  void set(double seconds) { now_ = seconds; }

 private:
  double now_ = 0;
};

class FakeWallClock final : public IWallClock {
 public:
  FakeWallClock(double utc = 1.7e9, int offsetMinutes = 0) : utc_(utc), offset_(offsetMinutes) {}
  double utcSeconds() const override { return utc_; }
  int utcOffsetMinutes() const override { return offset_; }
  void set(double utc) { utc_ = utc; }
  void advance(double seconds) { utc_ += seconds; }
  void setOffsetMinutes(int m) { offset_ = m; }

 private:
  double utc_;
  int offset_;
};

// Parses "YYYY-MM-DDTHH:MM:SS[.fff][Z|+HH:MM]" into UTC seconds and an offset. A time without
// a zone is taken as local time with the given default offset.
bool parseIso8601(const char* text, int defaultOffsetMinutes, double& utcSeconds, int& offsetMinutes);

}  // namespace eng
