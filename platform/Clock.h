#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// A local wall-clock date and time, counted in 100-nanosecond ticks since 0001-01-01 00:00.
// Dates are compared and subtracted as wall-clock times, without regard to time zones.
struct LocalDateTime {
  std::int64_t ticks = 0;

  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static LocalDateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                 int millisecond = 0);
  struct Civil {
    int year, month, day, hour, minute, second, millisecond;
  };
  Civil ToCivil() const;
  std::string ToIso8601() const;  // "2026-12-23T08:30:00.000"
  double SecondsSince(LocalDateTime earlier) const {
    return static_cast<double>(ticks - earlier.ticks) / TicksPerSecond;
  }
  LocalDateTime AddSeconds(double s) const { return {ticks + static_cast<std::int64_t>(s * TicksPerSecond)}; }
  auto operator<=>(const LocalDateTime&) const = default;
};

// The device's local date and time; a test can set it and move it.
class Clock {
 public:
  static LocalDateTime Now();
  // The device's own date and time, even while a test or a recording has set the clock.
  static LocalDateTime SystemNow();
  static void Set(LocalDateTime now);
  static void Advance(double seconds);
  static void UseSystemClock();

 private:
  static std::optional<LocalDateTime>& Fixed();
};

}  // namespace engine
