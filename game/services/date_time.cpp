/*
 * Converts between calendar fields and seconds since 1970-01-01 00:00 by counting Gregorian days.
 * Both directions work in 400-year blocks of 146097 days and start the year in March, so the leap
 * day comes last and needs no special case. The two must keep the same 719468-day offset to stay
 * inverse.
 */
#include "game/services/date_time.h"

#include "engine/time/time_state.h"

#include <cmath>

namespace calmora {
namespace {
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // March counts as month 0 and February as month 11. For 1 January 1970 the shifted year is 1969
  // and this gives (153 * 10 + 2) / 5 = 306; the final result is day 0.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
}  // namespace

double DateTime::secondsSince1970() const {
  return static_cast<double>(daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day))) * 86400.0 +
         hour * 3600.0 + minute * 60.0 + second;
}

DateTime DateTime::fromSecondsSince1970(double seconds) {
  // floor, not truncation, keeps the time of day non-negative before 1970: -1 second becomes day
  // -1 with 86399 seconds left, 1969-12-31 23:59:59.
  double daysF = std::floor(seconds / 86400.0);
  int64_t z = static_cast<int64_t>(daysF) + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  DateTime out;
  out.year = static_cast<int>(y + (m <= 2));
  out.month = static_cast<int>(m);
  out.day = static_cast<int>(d);
  double rest = seconds - daysF * 86400.0;
  out.hour = static_cast<int>(rest / 3600.0);
  rest -= out.hour * 3600.0;
  out.minute = static_cast<int>(rest / 60.0);
  out.second = rest - out.minute * 60.0;
  return out;
}

DateTime DateTime::localNow() { return fromSecondsSince1970(eng::Time::localNow()); }
DateTime DateTime::utcNow() { return fromSecondsSince1970(eng::Time::utcNow()); }

}  // namespace calmora
