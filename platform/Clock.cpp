/*
 * Converts between calendar dates and a tick count, and tells the time. Both conversions count
 * years from 1 March, which puts the leap day last, and group them in 400-year eras of 146097
 * days. Clock answers from one shared optional time while that is set, and otherwise from the
 * system.
 */
#include "platform/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {
// Days from 0001-01-01 to the given proleptic Gregorian date.
std::int64_t DaysFromCivil(int y, int m, int d) {
  // January and February count as the end of the year before.
  y -= m <= 2;
  // Rounds down for negative years too: -1 belongs to era -1, as its year 399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  // Days since 1 March, from the month lengths: 1 April gives (153 + 2) / 5 = 31.
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 306;  // shift epoch from 0000-03-01 to 0001-01-01 (306 days later)
}
}  // namespace

LocalDateTime LocalDateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                                       int millisecond) {
  // Fields are not range-checked but simply added up, so a second of 60 becomes second 0 of the
  // next minute.
  std::int64_t days = DaysFromCivil(year, month, day);
  std::int64_t secs = days * 86400 + hour * 3600 + minute * 60 + second;
  return {secs * TicksPerSecond + static_cast<std::int64_t>(millisecond) * 10'000};
}

LocalDateTime::Civil LocalDateTime::ToCivil() const {
  std::int64_t totalSecs = ticks / TicksPerSecond;
  int ms = static_cast<int>((ticks % TicksPerSecond) / 10'000);
  std::int64_t days = totalSecs / 86400;
  std::int64_t sod = totalSecs % 86400;
  // Inverse of DaysFromCivil (Howard Hinnant's algorithm), epoch moved back.
  std::int64_t z = days + 306;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  // Takes the leap days out before dividing by 365. The last day of an era, 146096, gives (146096
  // - 100 + 4 - 1) / 365 = 399, where a plain division would give 400.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  std::int64_t y = yoe + era * 400;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // Moves January and February back into the calendar year they open.
  y += (m <= 2);
  return {static_cast<int>(y), m, d, static_cast<int>(sod / 3600), static_cast<int>(sod % 3600 / 60),
          static_cast<int>(sod % 60), ms};
}

std::string LocalDateTime::ToIso8601() const {
  Civil c = ToCivil();
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", c.year, c.month, c.day, c.hour, c.minute,
                c.second, c.millisecond);
  return buf;
}

std::optional<LocalDateTime>& Clock::Fixed() {
  static std::optional<LocalDateTime> fixed;
  return fixed;
}

LocalDateTime Clock::Now() { return Fixed() ? *Fixed() : SystemNow(); }

LocalDateTime Clock::SystemNow() {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  auto sinceSecond = now - std::chrono::system_clock::from_time_t(t);
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceSecond).count();
  // The conversion to time_t may round up to the next second, which would make the difference
  // negative.
  if (ms < 0) ms = 0;
  return LocalDateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                                  local.tm_sec, static_cast<int>(ms));
}

void Clock::Set(LocalDateTime now) { Fixed() = now; }
// On a clock that was not set, this fixes it at the system time plus the seconds; it then stands
// still until moved again or released by UseSystemClock.
void Clock::Advance(double seconds) { Fixed() = Now().AddSeconds(seconds); }
void Clock::UseSystemClock() { Fixed().reset(); }

}  // namespace engine
