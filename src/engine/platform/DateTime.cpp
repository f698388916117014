/*
 * Keeps moments and spans as counts of ticks and converts them to and from calendar dates, text,
 * file time and Unix time. A DateTime counts from the start of year 1, and FromTicks clamps it to
 * the years 1 to 9999, which the calendar functions rely on. The date library does the calendar
 * arithmetic on whole days, and the time of day is the remainder. DateReader parses text for Parse
 * and hands the date's numbers to From, which checks their ranges.
 */
#include "engine/platform/DateTime.h"

#include <date/date.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Strings.h"

namespace zyla {
namespace {

constexpr int64_t kSecond = TimeSpan::kTicksPerSecond;
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;

constexpr date::sys_days kFirstDay = date::year(1) / 1 / 1;

constexpr int64_t TicksAt(date::sys_days aDay) { return (aDay - kFirstDay).count() * kDay; }

// The last tick of the year 9999, one before the year 10000 would start.
constexpr int64_t kLastTick = TicksAt(date::year(10000) / 1 / 1) - 1;
constexpr int64_t kFileTimeStart = TicksAt(date::year(1601) / 1 / 1);
constexpr int64_t kUnixStart = TicksAt(date::year(1970) / 1 / 1);

// The division drops the time of day. It rounds towards zero, so it finds the right day only for
// ticks that aren't negative.
date::sys_days DayAt(int64_t aTicks) { return kFirstDay + date::days(aTicks / kDay); }
date::year_month_day CalendarAt(int64_t aTicks) { return DayAt(aTicks); }

// Reads a date from left to right. After the first mistake it is no longer good.
class DateReader {
 public:
  explicit DateReader(std::string_view aText) : rest(Trim(aText)) {}

  // The steps run on after a mistake, and isGood is judged once at the end. Text left over also
  // fails. A date alone means midnight.
  std::optional<DateTime> Read() {
    const std::optional<DateTime> lDate = ReadDate();
    const TimeSpan lTime = Skip("T") || Skip(" ") ? ReadTime() : TimeSpan();
    if (!lDate || !isGood || !rest.empty()) return std::nullopt;
    return *lDate + lTime;
  }

 private:
  std::optional<DateTime> ReadDate() {
    const int lFirst = Number(4);
    const bool lIsIso = Skip("-");
    // The first separator decides the order: "2024-3-5" is year, month, day, and "3/5/2024" is
    // month, day, year. Both must use the same separator twice.
    isGood &= lIsIso || Skip("/");
    const int lSecond = Number(2);
    isGood &= Skip(lIsIso ? "-" : "/");
    const int lThird = Number(4);
    return lIsIso ? DateTime::From(lFirst, lSecond, lThird) : DateTime::From(lThird, lFirst, lSecond);
  }

  TimeSpan ReadTime() {
    int lHour = Number(2);
    isGood &= Skip(":");
    const int lMinute = Number(2);
    const int lSecond = Skip(":") ? Number(2) : 0;
    const int64_t lFraction = Skip(".") ? Fraction() : 0;
    Skip(" ");
    // 12 AM becomes 0, 12 PM becomes 12 and 3 PM becomes 15. The limit of 12 is checked before the
    // hour is converted.
    if (const bool lIsAfternoon = Skip("PM"); lIsAfternoon || Skip("AM")) {
      isGood &= lHour <= 12;
      lHour = lHour % 12 + (lIsAfternoon ? 12 : 0);
    }
    isGood &= lHour < 24 && lMinute < 60 && lSecond < 60;
    // ZoneOffset reads the rest of the text here, so it must come after the AM or PM. Subtracting
    // it gives UTC: 14:30+02:00 becomes 12:30. The span may turn negative and lead into the day
    // before.
    return TimeSpan(lHour * kHour + lMinute * kMinute + lSecond * kSecond + lFraction - ZoneOffset());
  }

  // Takes "+05", "+0530" and "+05:30" alike. With "Z" or no zone at all the time stays as written.
  int64_t ZoneOffset() {
    const bool lIsAhead = Skip("+");
    if (!lIsAhead && !Skip("-")) {
      Skip("Z");
      return 0;
    }
    int64_t lOffset = Number(2) * kHour;
    if (Skip(":") || AtDigit()) lOffset += Number(2) * kMinute;
    return lIsAhead ? lOffset : -lOffset;
  }

  int64_t Fraction() {
    int64_t lTicks = 0;
    // Each digit is worth a tenth of the one before, so ".25" adds two tenths and five hundredths
    // of a second. Digits finer than a tick are read but add 0.
    for (int64_t lUnit = kSecond / 10; AtDigit(); lUnit /= 10) lTicks += Number(1) * lUnit;
    return lTicks;
  }

  // Needs at least one digit and stops after aMostDigits. Further digits stay in rest and make a
  // later step fail.
  int Number(int aMostDigits) {
    isGood &= AtDigit();
    int lValue = 0;
    for (; aMostDigits > 0 && AtDigit(); --aMostDigits, rest.remove_prefix(1)) lValue = lValue * 10 + (rest[0] - '0');
    return lValue;
  }

  bool AtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }

  // Ignores case and consumes the text only on a match, so a failed try leaves rest as it was.
  bool Skip(std::string_view aText) {
    if (!EqualsIgnoreCase(rest.substr(0, aText.size()), aText)) return false;
    rest.remove_prefix(aText.size());
    return true;
  }

  std::string_view rest;
  bool isGood = true;
};

}  // namespace

// Whole seconds are multiplied as integers to keep them exact, and only the fraction is rounded.
// Both parts have the same sign: -1.5 splits into -1 and -0.5. The clamp comes first because
// converting a double that doesn't fit an integer is undefined.
TimeSpan TimeSpan::FromSeconds(double aSeconds) {
  if (std::isnan(aSeconds)) return {};
  constexpr int64_t kLongestSeconds = kLastTick / kSecond + 1;
  constexpr auto kLongest = static_cast<double>(kLongestSeconds);
  double lWhole = 0;
  const double lFraction = std::modf(std::clamp(aSeconds, -kLongest, kLongest), &lWhole);
  return TimeSpan(static_cast<int64_t>(lWhole) * kSecond + std::llround(lFraction * kSecond));
}

// Days is the total, while the others are what remains below the next larger unit. For a negative
// span they are zero or negative.
int TimeSpan::Days() const { return static_cast<int>(ticks / kDay); }
int TimeSpan::Hours() const { return static_cast<int>(ticks / kHour % 24); }
int TimeSpan::Minutes() const { return static_cast<int>(ticks / kMinute % 60); }
int TimeSpan::Seconds() const { return static_cast<int>(ticks / kSecond % 60); }

std::string TimeSpan::ToString() const {
  // A day, two hours, three minutes and four seconds give "1.02:03:04". The sign is written once
  // in front, and a span of less than a second below zero gets none, so "-00:00:00" can't appear.
  return fmt::format("{}{}{:02}:{:02}:{:02}", ticks <= -kSecond ? "-" : "",
                     Days() != 0 ? fmt::format("{}.", std::abs(Days())) : "", std::abs(Hours()), std::abs(Minutes()),
                     std::abs(Seconds()));
}

DateTime DateTime::Max() { return FromTicks(kLastTick); }

DateTime DateTime::FromTicks(int64_t aTicks) {
  DateTime lMoment;
  lMoment.ticks = std::clamp<int64_t>(aTicks, 0, kLastTick);
  return lMoment;
}

DateTime DateTime::FromFileTime(int64_t aTicksSince1601) {
  // Capped before the addition so that a huge count doesn't overflow. FromTicks then clamps the
  // sum.
  return FromTicks(kFileTimeStart + std::min(aTicksSince1601, kLastTick));
}

DateTime DateTime::FromUnixSeconds(int64_t aSeconds) {
  return FromTicks(kUnixStart).AddSeconds(static_cast<double>(aSeconds));
}

std::optional<DateTime> DateTime::From(int aYear, int aMonth, int aDay, int aHour, int aMinute, int aSecond) {
  // A month out of range has 0 days, so any day is refused and the month needs no test of its own.
  if (aYear < 1 || aYear > 9999 || aDay < 1 || aDay > DaysInMonth(aYear, aMonth)) return std::nullopt;
  if (aHour < 0 || aHour > 23 || aMinute < 0 || aMinute > 59 || aSecond < 0 || aSecond > 59) return std::nullopt;
  return FromTicks(TicksAt(date::year(aYear) / aMonth / aDay) + aHour * kHour + aMinute * kMinute + aSecond * kSecond);
}

int DateTime::DaysInMonth(int aYear, int aMonth) {
  if (aMonth < 1 || aMonth > 12) return 0;
  return static_cast<int>(static_cast<unsigned>((date::year(aYear) / aMonth / date::last).day()));
}

std::string DateTime::MonthName(int aMonth) {
  constexpr const char* kNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};
  return aMonth >= 1 && aMonth <= 12 ? kNames[aMonth - 1] : "";
}

std::optional<DateTime> DateTime::Parse(std::string_view aText) { return DateReader(aText).Read(); }

std::string DateTime::ToString() const {
  return fmt::format("{:02}/{:02}/{:04} {}:{:02}:{:02} {}", Month(), Day(), Year(), (Hour() + 11) % 12 + 1, Minute(),
                     Second(), Hour() < 12 ? "AM" : "PM");
}

std::string DateTime::ToIso() const {
  // Milliseconds are cut, not rounded, so they never reach 1000.
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", Year(), Month(), Day(), Hour(), Minute(), Second(),
                     ticks % kSecond / (kSecond / 1000));
}

int64_t DateTime::ToFileTime() const { return ticks - kFileTimeStart; }
// Dividing before subtracting rounds down also before 1970: half a second earlier gives -1, where
// subtracting first would give 0.
int64_t DateTime::ToUnixSeconds() const { return ticks / kSecond - kUnixStart / kSecond; }

int DateTime::Year() const { return static_cast<int>(CalendarAt(ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarAt(ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarAt(ticks).day())); }
int DateTime::Hour() const { return TimeSpan(ticks).Hours(); }
int DateTime::Minute() const { return TimeSpan(ticks).Minutes(); }
int DateTime::Second() const { return TimeSpan(ticks).Seconds(); }
// Sunday is 0 and Saturday is 6.
int DateTime::DayOfWeek() const { return static_cast<int>(date::weekday(DayAt(ticks)).c_encoding()); }
int DateTime::DayOfYear() const { return (*this - *From(Year(), 1, 1)).Days() + 1; }
DateTime DateTime::Date() const { return FromTicks(ticks - ticks % kDay); }

DateTime DateTime::AddMonths(int aMonths) const {
  // Counts months from year 0. January 31, 2024 plus one month is 24289, which gives year 2024 and
  // month 2, and the day is cut to 29. The 64-bit sum can't overflow for any aMonths.
  const int64_t lMonths = int64_t{Year()} * 12 + Month() - 1 + aMonths;
  const auto lYear = static_cast<int>(lMonths / 12);
  const auto lMonth = static_cast<int>(lMonths % 12 + 1);
  if (lYear < 1) return {};
  if (lYear > 9999) return Max();
  return *From(lYear, lMonth, std::min(Day(), DaysInMonth(lYear, lMonth))) + TimeOfDay();
}

}  // namespace zyla
