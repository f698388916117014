// Moments from year 1 to 9999 and the spans between them, in ticks of 100 ns. There are no time zones: a moment is
// UTC unless its name says otherwise. Arithmetic stops at the ends of the range.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zyla {

class TimeSpan {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;

  TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t aTicks) : ticks(aTicks) {}
  static TimeSpan FromSeconds(double aSeconds);
  static TimeSpan FromMinutes(double aMinutes) { return FromSeconds(aMinutes * 60); }
  static TimeSpan FromHours(double aHours) { return FromSeconds(aHours * 3600); }
  static TimeSpan FromDays(double aDays) { return FromSeconds(aDays * 86400); }

  int64_t Ticks() const { return ticks; }
  double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  double TotalMinutes() const { return TotalSeconds() / 60; }
  double TotalHours() const { return TotalSeconds() / 3600; }
  double TotalDays() const { return TotalSeconds() / 86400; }

  // The fields of "d.hh:mm:ss", each with the span's sign.
  int Days() const;
  int Hours() const;
  int Minutes() const;
  int Seconds() const;

  // "hh:mm:ss", with "d." before it from one day up.
  std::string ToString() const;

  TimeSpan operator+(TimeSpan aOther) const { return TimeSpan(ticks + aOther.ticks); }
  TimeSpan operator-(TimeSpan aOther) const { return TimeSpan(ticks - aOther.ticks); }
  auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t ticks = 0;
};

class DateTime {
 public:
  DateTime() = default;  // the first moment of year 1
  static DateTime Max();
  static DateTime FromTicks(int64_t aTicks);
  static DateTime FromFileTime(int64_t aTicksSince1601);
  static DateTime FromUnixSeconds(int64_t aSeconds);

  // Nothing for a date or time that does not exist.
  static std::optional<DateTime> From(int aYear, int aMonth, int aDay, int aHour = 0, int aMinute = 0, int aSecond = 0);
  static int DaysInMonth(int aYear, int aMonth);
  static std::string MonthName(int aMonth);

  // Reads the form that ToString writes (the time, AM/PM and leading zeros are optional) and ISO 8601.
  static std::optional<DateTime> Parse(std::string_view aText);

  // "MM/dd/yyyy h:mm:ss tt"
  std::string ToString() const;
  // "yyyy-MM-ddTHH:mm:ss.fffZ"
  std::string ToIso() const;

  int64_t Ticks() const { return ticks; }
  int64_t ToFileTime() const;
  int64_t ToUnixSeconds() const;

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int DayOfWeek() const;  // Sunday is 0
  int DayOfYear() const;  // from 1
  DateTime Date() const;  // midnight before this moment
  TimeSpan TimeOfDay() const { return *this - Date(); }

  DateTime AddSeconds(double aSeconds) const { return *this + TimeSpan::FromSeconds(aSeconds); }
  DateTime AddMinutes(double aMinutes) const { return *this + TimeSpan::FromMinutes(aMinutes); }
  DateTime AddHours(double aHours) const { return *this + TimeSpan::FromHours(aHours); }
  DateTime AddDays(double aDays) const { return *this + TimeSpan::FromDays(aDays); }
  DateTime AddMonths(int aMonths) const;

  DateTime operator+(TimeSpan aSpan) const { return FromTicks(ticks + aSpan.Ticks()); }
  DateTime operator-(TimeSpan aSpan) const { return FromTicks(ticks - aSpan.Ticks()); }
  TimeSpan operator-(DateTime aOther) const { return TimeSpan(ticks - aOther.ticks); }
  auto operator<=>(const DateTime&) const = default;

 private:
  int64_t ticks = 0;
};

}  // namespace zyla
