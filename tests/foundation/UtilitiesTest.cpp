/*
 * Checks number, text, language, calendar, list, input, colour, reflection and memory helpers by
 * exact results at their edges. Plain functions are called directly. Those that draw random
 * numbers, read input, run routines or take samples use the fixture, whose engine moves on only by
 * Step and Frames, so where the frames stand between the calls is part of those tests.
 */
#include <climits>

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "foundation/memory/MemoryReporter.h"
#include "foundation/support/FoundationTest.h"
#include "foundation/utilities/OrvoExtensions.h"
#include "foundation/utilities/Ranges.h"
#include "foundation/utilities/Reflection.h"
#include "foundation/utilities/Utilities.h"

namespace zyla {
namespace {

using testing::ElementsAre;
using UtilitiesTest = FoundationTest;

TEST(CantorTest, KeysLeadBackToTheirCells) {
  // The second number is the one added: (0 + 1) * 2 / 2 + 1 = 2, while {1, 0} would give 1.
  // Backwards, 12 lies on the diagonal of sum 4, which starts at 10, so the cell is {4 - 2, 2}.
  EXPECT_EQ(Utilities::CantorPairing(0, 1), 2);
  EXPECT_EQ(Utilities::ReverseCantorPair(12), (Vec2Int{2, 2}));
  // {0, 4607} gives 10,619,135, the last number of its diagonal, so a root rounded up would land
  // on the next one. {20000, 26000} gives 1,058,049,000, which fits an int, though the 8z + 1 of
  // the usual inverse does not.
  for (const Vec2Int lCell : {Vec2Int{0, 0}, {7, 0}, {0, 7}, {0, 4607}, {20000, 26000}}) {
    EXPECT_EQ(Utilities::ReverseCantorPair(Utilities::CantorPairing(lCell)), lCell);
  }
}

TEST(TextsTest, NumbersAreGroupedInThousands) {
  // INT_MIN has no positive counterpart in int, so a grouping that negates first would overflow
  // there.
  const std::pair<int, const char*> lCases[] = {
      {999, "999"}, {1000, "1,000"}, {-999, "-999"}, {-123456, "-123,456"}, {INT_MIN, "-2,147,483,648"}};
  for (const auto& [lNumber, lText] : lCases) EXPECT_EQ(Utilities::GetNumberString(lNumber), lText);
}

// Minutes are rounded up before the hours are split off: 3541 s becomes 60 minutes and so "1h",
// where splitting first would give "60m". INT_MAX becomes 35,791,395 minutes, and adding 59 to it
// before dividing would overflow. Zero and less give an empty text.
TEST(TextsTest, AStartedMinuteCountsAsWholeAndCarriesIntoTheHour) {
  const std::pair<int, const char*> lCases[] = {{-4000, ""},        {0, ""},
                                                {59, "1m"},         {3540, "59m"},
                                                {3541, "1h"},       {3599, "1h"},
                                                {3600, "1h"},       {3601, "1h, 1m"},
                                                {5400, "1h, 30m"},  {7199, "2h"},
                                                {10799, "3h"},      {10741, "3h"},
                                                {10740, "2h, 59m"}, {INT_MAX, "596523h, 15m"}};
  for (const auto& [lSeconds, lText] : lCases) EXPECT_EQ(Utilities::GetTimeString(lSeconds), lText);
}

TEST(LanguageTest, CodesGoBothWays) {
  // The round trip fails as soon as two languages share a code.
  for (const Language lLanguage : EnumValues<Language>()) {
    EXPECT_EQ(Utilities::GetLanguageFromAbbreviation(Utilities::GetAbbreviationFromLanguage(lLanguage)), lLanguage);
  }
  EXPECT_EQ(Utilities::GetAbbreviationFromLanguage(Language::Basque), "er");
  EXPECT_EQ(Utilities::GetAbbreviationFromLanguage(Language::ChineseTraditional), "zh-Hant");
  EXPECT_EQ(Utilities::GetAbbreviationFromLanguage(static_cast<Language>(99)), "");
  EXPECT_EQ(Utilities::GetLanguageFromAbbreviation("EN"), Language::Unknown);
}

TEST(NumbersTest, RoundWrapAndClamp) {
  // Halves go to the even neighbour. Rounding away from zero would give 3 here and 0.13 two lines
  // on.
  EXPECT_EQ(Utilities::RoundFloatToDecimal(2.5F, 0), 2);
  EXPECT_EQ(Utilities::RoundFloatToDecimal(-3.5F, 0), -4);
  EXPECT_FLOAT_EQ(Utilities::RoundFloatToDecimal(0.125F, 2), 0.12F);
  // Past a bound the overshoot is damped as scale * ln(1 + overshoot / scale): -ln 2 here, and 10
  // + 2 * ln 2 = 11.386 for 12 with scale 2.
  EXPECT_NEAR(Utilities::OverscrollClamp(-1, 0, 10, 1), -0.693, 1e-3);
  EXPECT_NEAR(Utilities::OverscrollClamp(12, 0, 10, 2), 11.386, 1e-3);
  EXPECT_EQ(Utilities::WrapValue(-1, 0, 10), 9);
  EXPECT_EQ(Utilities::WrapValue(10, 0, 10), 0);
  // The foot of the perpendicular would be {10, 0} plus 4 more along the line, so the end of the
  // segment is the nearest point.
  EXPECT_EQ(Utilities::NearestPointOnLineSegment({0, 0}, {10, 0}, {14, 3}), (Vec2{10, 0}));
}

TEST(CalendarTest, MonthEndsStayMonthEnds) {
  // The last day of a month leads to the last day of the next. 2028 is a leap year, so its 28
  // February is an ordinary day and stays a 28th. The time of day is kept.
  const std::pair<const char*, const char*> lCases[] = {{"01/31/2027", "02/28/2027"},
                                                        {"02/28/2027", "03/31/2027"},
                                                        {"02/28/2028", "03/28/2028"},
                                                        {"12/31/2027 3:04:05 PM", "01/31/2028 3:04:05 PM"}};
  for (const auto& [lFrom, lTo] : lCases) {
    EXPECT_EQ(OrvoExtensions::NextMonth(*DateTime::Parse(lFrom)), *DateTime::Parse(lTo)) << lFrom;
  }
  // 11 to 13 take "th" in spite of their last digit, which is why 12 and 22 differ.
  EXPECT_EQ(OrvoExtensions::DaySuffix(*DateTime::From(2027, 1, 12)), "th");
  EXPECT_EQ(OrvoExtensions::DaySuffix(*DateTime::From(2027, 1, 22)), "nd");
}

TEST(ListsTest, EnforceUniqueKeepsFirstOccurrences) {
  std::vector<std::string> lNames{"a", "b", "a", "c", "b"};
  EXPECT_THAT(Utilities::EnforceUnique(lNames), ElementsAre("a", "b", "c"));
}

TEST_F(UtilitiesTest, OnlyOneOfTheShufflesIsFair) {
  const auto lShareOfOneOrder = [](auto aShuffle) {
    // The two shares are only 0.0185 apart. With 20000 rounds the standard deviation is below
    // 0.003, so the tolerance of 0.008 keeps the two accepted bands from touching.
    constexpr int kRounds = 20000;
    int lCount = 0;
    for (int i = 0; i < kRounds; ++i) {
      std::vector lList{1, 2, 3};
      aShuffle(lList);
      lCount += lList == std::vector{2, 1, 3} ? 1 : 0;
    }
    return static_cast<double>(lCount) / kRounds;
  };
  // Swapping each of three places with any of the three gives 27 equally likely courses, 5 of
  // which end in {2, 1, 3}. As 27 is not divisible by the 6 orders, such a shuffle cannot be fair.
  EXPECT_NEAR(lShareOfOneOrder(Utilities::ShuffleList<int>), 5.0 / 27, 0.008);
  EXPECT_NEAR(lShareOfOneOrder(OrvoExtensions::Shuffle<int>), 1.0 / 6, 0.008);
}

TEST_F(UtilitiesTest, AShiftingWindowStaysWithinItsBounds) {
  ShiftingRangeOverTime lRange{{0, 10, 4}, 0, 8, *AnimationCurve::Parse("linear")};
  // The result is random, hence the repeated draws. At time 1 they must lie from 8 to 10, so the
  // window's upper end may not pass the 10 of its range.
  for (int i = 0; i < 20; ++i) EXPECT_NEAR(lRange.GetRandomValueAtTime(1), 9, 1);
}

TEST_F(UtilitiesTest, ACancelledTouchDoesNotGoUp) {
  Input::FeedPress(0, {30, 40});
  Frames();
  EXPECT_TRUE(Utilities::SinglePointerDown());
  EXPECT_EQ(Utilities::SinglePointerPosition(), (Vec2{30, 40}));
  Input::FeedCancel();
  Frames();
  EXPECT_FALSE(Utilities::SinglePointerUp());
}

TEST_F(UtilitiesTest, AColourFadeReportsAFrameAfterItsEnd) {
  const auto lRenderer = Create<SpriteRenderer>();
  const Color lBlack{0, 0, 0};
  // The routine applies its first share as soon as it is started, using the length of the last
  // frame: 0.25 s at speed 2 is half the way. Without this step that share would not be known.
  Step(0.25F);
  lRenderer->StartRoutine(Utilities::ColorLerp(lRenderer, {}, lBlack, 0, 2, {this, Note("done")}));
  EXPECT_EQ(lRenderer->color.r, 0.5F);
  Step(0.25F);
  EXPECT_EQ(lRenderer->color, lBlack);
  EXPECT_EQ(TakeNotes(), "");
  Frames();
  EXPECT_EQ(TakeNotes(), "done");
}

TEST_F(UtilitiesTest, ReflectionFindsInheritedFieldsButNotInheritedProperties) {
  SpriteRenderer* lRenderer = Create<SpriteRenderer>().Get();
  Reflection::SetPrivateFieldValue(lRenderer, "order", 7);
  EXPECT_EQ(lRenderer->order, 7);
  // The same name that was just found as an inherited field is not found as a property.
  EXPECT_EQ(ErrorOf([&] { Reflection::GetPrivatePropertyValue<int>(lRenderer, "order"); }),
            "Property order was not found in Type SpriteRenderer");
  EXPECT_THROW(Reflection::GetPrivateFieldValue<float>(lRenderer, "order"), Error);
}

TEST_F(UtilitiesTest, TheMemoryDiaryKeepsTheLatestTwentySamples) {
  // A sample that is not kept still counts towards the lifetime maximum.
  const int64_t lUnkept = MemoryReporter::TakeSample(false).reservedBytes;
  EXPECT_EQ(MemoryReporter::SampleCount(), 0U);
  EXPECT_EQ(MemoryReporter::MaxLifetimeReservedSize(), lUnkept);

  std::vector<MemorySample> lTaken;
  const auto lKept = [] {
    std::vector<int64_t> lStamps;
    MemoryReporter::IterateSamples([&](const MemorySample& aSample) { lStamps.push_back(aSample.timestampUTC); });
    return lStamps;
  };
  const auto lStampsOf = [&](size_t aFrom) {
    std::vector<int64_t> lStamps;
    for (size_t i = aFrom; i < lTaken.size(); ++i) lStamps.push_back(lTaken[i].timestampUTC);
    return lStamps;
  };
  for (int i = 0; i < 3; ++i) {
    lTaken.push_back(MemoryReporter::TakeSample(true));
    // Stamps tell the samples apart below, so time has to pass between two of them.
    Step(1);
  }
  EXPECT_EQ(MemoryReporter::NextSampleIndex(), 3U);
  EXPECT_EQ(lKept(), lStampsOf(0));

  while (lTaken.size() < 21) {
    lTaken.push_back(MemoryReporter::TakeSample(true));
    Step(1);
  }
  EXPECT_EQ(MemoryReporter::SampleCount(), 20U);
  // The 21st sample has overwritten the first, so the walk and the log both start with lTaken[1].
  EXPECT_EQ(lKept(), lStampsOf(1));
  MemoryReporter::LogAllSamples();
  EXPECT_EQ(CountLogged("Memory Report:\n" + lTaken[1].ToString() + "\n" + lTaken[2].ToString() + "\n"), 1);

  while (lTaken.size() < 25) {
    lTaken.push_back(MemoryReporter::TakeSample(true));
    Step(1);
  }
  // 25 samples in 20 places leave the next write at 25 - 20 = 5, which is also where the oldest
  // one stands.
  EXPECT_EQ(MemoryReporter::NextSampleIndex(), 5U);
  EXPECT_EQ(MemoryReporter::SampleCount(), 20U);
  EXPECT_EQ(lKept(), lStampsOf(5));
}

TEST_F(UtilitiesTest, TheRingWalkWrapsAndRefusesMoreThanTheRingHolds) {
  std::array<MemorySample, 4> lRing;
  for (int i = 0; i < 4; ++i) lRing[i].timestampUTC = i;
  // Starting at index 3 for 3 samples, the walk visits 3, 0 and 1. Reset puts it before the first
  // again, so MoveNext has to come before Current.
  MemorySampleEnumerator lWalk(lRing, 3, 3);
  std::vector<int64_t> lVisited;
  while (lWalk.MoveNext()) lVisited.push_back(lWalk.Current().timestampUTC);
  lWalk.Reset();
  ASSERT_TRUE(lWalk.MoveNext());
  lVisited.push_back(lWalk.Current().timestampUTC);
  EXPECT_THAT(lVisited, testing::ElementsAre(3, 0, 1, 3));
  EXPECT_EQ(ErrorOf([&] { MemorySampleEnumerator(lRing, 0, 5); }),
            "Total count must be less than or equal to the length of the buffer. Buffer length: 4, Count: 5");
}

TEST_F(UtilitiesTest, AMemorySampleReadsInMegabytes) {
  // The sizes are bytes, and a megabyte is 1 << 20 of them: 3 << 19 is 1.5 MB, and 1234567 is
  // 1.177 MB, or 1.18 with two decimals.
  const MemorySample lSample{DateTime::From(2027, 1, 4, 15)->ToFileTime(), 100 << 20, 3 << 19, 1234567, {"A", "B"}};
  EXPECT_EQ(lSample.ToString(),
            "Memory Sample (01/04/2027 3:00:00 PM):\n\tLoaded Scenes: A, B\n\tTotal reserved: 100 MB\n"
            "\tTotal allocated: 1.5 MB\n\tTotal unused: 1.177 MB");
  EXPECT_EQ(MemorySample::FormatMegabytes("Lifetime Max Reserved: {0:0.##} MB", 1234567),
            "Lifetime Max Reserved: 1.18 MB");
}

}  // namespace
}  // namespace zyla
