#pragma once
// A calendar date-time with no time zone attached, as the game's clocks use it.
#include <cstdint>

namespace calmora {

struct DateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  double second = 0;

  // Seconds of this date-time's calendar fields since 1970-01-01 00:00.
  double secondsSince1970() const;
  static DateTime fromSecondsSince1970(double seconds);
  // The device's local and UTC date-time of now (from the engine's wall clock).
  static DateTime localNow();
  static DateTime utcNow();
  DateTime date() const { return {year, month, day, 0, 0, 0}; }
};

}  // namespace calmora
