/*
 * Supplies real time from the steady clock, wall time from the system clock, and a parser that
 * turns ISO 8601 text into UTC seconds plus an offset. The parser reads date, time and zone from
 * left to right, moving one pointer past each part, and writes its outputs only on success.
 */
#include "engine/time/clock.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace eng {
namespace {
int64_t steadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Days from 1970-01-01 for a proleptic Gregorian date.
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day last: January and February belong to the
  // year before.
  y -= m <= 2;
  // Division truncates toward zero, so negative years are shifted first to round down: -1 gives
  // era -1, not 0.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // March 1 is day 0, April 1 day 31, May 1 day 61.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 years hold 146097 days. For 1970-01-01, era 4 and doe 135080 add up to 719468, so the
  // result is 0.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
}  // namespace

SystemClock::SystemClock() : startNs_(steadyNs()) {}
// Subtracting as integers before converting keeps the nanosecond difference exact.
double SystemClock::realSeconds() const { return (steadyNs() - startNs_) * 1e-9; }

double SystemWallClock::utcSeconds() const {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::microseconds>(now).count() * 1e-6;
}

int SystemWallClock::utcOffsetMinutes() const {
  // Looked up on each call because daylight saving can change the offset during a run.
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return static_cast<int>(local.tm_gmtoff / 60);
}

bool parseIso8601(const char* text, int defaultOffsetMinutes, double& utcSeconds, int& offsetMinutes) {
  if (!text) return false;
  int y, mo, d, h = 0, mi = 0;
  double s = 0;
  int consumed = 0;
  // The widths are upper limits, so 2024-3-1 parses too.
  if (std::sscanf(text, "%4d-%2d-%2d%n", &y, &mo, &d, &consumed) != 3) return false;
  const char* p = text + consumed;
  if (*p == 'T' || *p == ' ') {
    int c2 = 0;
    if (std::sscanf(p + 1, "%2d:%2d%n", &h, &mi, &c2) != 2) return false;
    p += 1 + c2;
    if (*p == ':') {
      int c3 = 0;
      if (std::sscanf(p + 1, "%lf%n", &s, &c3) != 1) return false;
      p += 1 + c3;
    }
  }
  // Second 60 is allowed for leap seconds; 23:59:60 gives the same value as the next midnight.
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s >= 61) return false;
  int offset = defaultOffsetMinutes;
  if (*p == 'Z') {
    offset = 0;
    ++p;
  } else if (*p == '+' || *p == '-') {
    int oh = 0, om = 0;
    int sign = *p == '-' ? -1 : 1;
    if (std::sscanf(p + 1, "%2d:%2d", &oh, &om) < 1) return false;
    // The sign covers the minutes too: -03:30 is -210.
    offset = sign * (oh * 60 + om);
    p += std::strlen(p);
  }
  if (*p != '\0') return false;
  double local = static_cast<double>(daysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d))) * 86400.0 +
                 h * 3600.0 + mi * 60.0 + s;
  // 23:59 at offset 420 becomes 16:59 UTC.
  utcSeconds = local - offset * 60.0;
  offsetMinutes = offset;
  return true;
}

}  // namespace eng
