/*
 * Pins the platform layer's text and number formats to literal values: JSON, XML, dates, seeded
 * random draws, SHA-256 digests and culture-dependent text. The tests share no state and start no
 * engine, so they can run in any order. Parsers answer with an optional, empty on bad input, and
 * the JSON and XML ones can also fill an error string. Many checks compare written text exactly,
 * so a change to key order, padding or number form fails here.
 */
#include <gmock/gmock.h>

#include "engine/platform/Culture.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Json.h"
#include "engine/platform/Random.h"
#include "engine/platform/Sha256.h"
#include "engine/platform/Xml.h"

namespace zyla {
namespace {

using testing::StartsWith;

std::string Repeat(const std::string& aText, int aCount) {
  std::string lAll;
  while (aCount-- > 0) lAll += aText;
  return lAll;
}

TEST(Json, KeepsKeyOrderAndAllBitsOfIntegers) {
  const std::string lText = R"({"z":9223372036854775807,"a":[true,null,-1.5,"é\n"],"m":{}})";
  // The byte order mark is put before the text but is not in lText, so the equal dump below shows
  // that it is skipped on reading and not written back.
  const Json lValue = Json::Parse("\xEF\xBB\xBF" + lText).value();
  EXPECT_EQ(lValue.Dump(), lText);
  // A double holds whole numbers exactly only up to 2^53, so this value survives only if integers
  // are kept apart from fractions.
  EXPECT_EQ(lValue["z"].AsInt64(), INT64_MAX);
  // A repeated key keeps its first place and takes its last value: "a" stays before "b" but holds
  // 3.
  EXPECT_EQ(Json::Parse(R"({"a":1,"b":2,"a":3})")->Dump(), R"({"a":3,"b":2})");
}

TEST(Json, AnswersTheFallbackForWhatIsMissingOrDoesNotFit) {
  // 3000000000 is above the int limit of 2147483647, 1e300 fits no integer type, and "7" is text,
  // which is not converted.
  const Json lValue = Json::Parse(R"({"big":3000000000,"huge":1e300,"text":"7"})").value();
  for (const char* lKey : {"big", "huge", "text", "absent"}) EXPECT_EQ(lValue[lKey].AsInt(-1), -1) << lKey;
  EXPECT_TRUE(lValue["absent"]["deeper"].IsNull());
}

TEST(Json, RefusesMalformedTextAndWritesAnyBytes) {
  // The 100000 open brackets must end in an ordinary error, not in a stack overflow from nesting.
  for (const std::string& lText : {std::string(), std::string("{\"a\":"), std::string("[1] 2"), Repeat("[", 100000)}) {
    std::string lError;
    EXPECT_FALSE(Json::Parse(lText, &lError));
    EXPECT_NE(lError, "");
  }
  // 0xC3 opens a two-byte UTF-8 sequence that never ends; the dump must still be text that the
  // parser accepts.
  EXPECT_TRUE(Json::Parse(Json("cut \xC3").Dump()));
}

TEST(Xml, ReadsElementsWithTheirLines) {
  const auto lRoot = XmlElement::Parse("<A x='1 &amp; 2'>\n<!-- -->\n<B>one<![CDATA[<two>]]></B></A>", "a.xml").value();
  EXPECT_EQ(lRoot.AttributeOr("x"), "1 & 2");
  EXPECT_EQ(lRoot.Child("B")->text, "one<two>");
  EXPECT_EQ(lRoot.Child("B")->Where(), "a.xml:3");
}

// Generated content names the file and line that it was made from; what lies inside comes from there too.
TEST(Xml, GeneratedElementsSayWhereTheyWereWritten) {
  const auto lRoot =
      XmlElement::Parse("<A>\n<B data-source='story/one.story:40' x='1'>\n<C/></B>\n<D/></A>", "a.xml").value();
  EXPECT_EQ(lRoot.Child("B")->Where(), "story/one.story:40");
  EXPECT_FALSE(lRoot.Child("B")->Attribute("data-source"));
  EXPECT_EQ(lRoot.Child("B")->Child("C")->Where(), "story/one.story:40");
  EXPECT_EQ(lRoot.Child("D")->Where(), "a.xml:4");
}

TEST(Xml, SaysWhereItIsMalformed) {
  const std::string lDeep = "\n" + Repeat("<A>", 100000) + Repeat("</A>", 100000);
  for (const char* lText : {"<A>\n<B></A>", "<A>\n<B x='1' x='2'/></A>", "<A/>\n<B/>", "\n", lDeep.c_str()}) {
    std::string lError;
    EXPECT_FALSE(XmlElement::Parse(lText, "a.xml", &lError));
    EXPECT_THAT(lError, StartsWith("a.xml:2: "));
  }
}

// An element left open is told where it was opened, which may be far above where the parser noticed.
TEST(Xml, NamesTheElementLeftOpenWhereItWasOpened) {
  // A ">" inside quotes, a tag inside a comment and a closing tag inside CDATA must not count when
  // open elements are matched.
  const std::pair<const char*, const char*> kCases[] = {
      {"<A>\n<B>\n<C x='>'>\n</B></A>", "a.xml:3: <C> is never closed (noticed at line 4)"},
      {"<A>\n<!-- <D> -->\n<B><![CDATA[</A>]]>\n<E/>\n</A>", "a.xml:3: <B> is never closed (noticed at line 5)"},
      {"<A>\n<B/>\n<C>\n", "a.xml:3: <C> is never closed"},
  };
  for (const auto& [lText, lMessage] : kCases) {
    std::string lError;
    EXPECT_FALSE(XmlElement::Parse(lText, "a.xml", &lError));
    EXPECT_THAT(lError, StartsWith(lMessage)) << lText;
  }
}

TEST(DateTime, ReadsAndWritesItsTextForms) {
  // An offset is converted to UTC: 00:30 at +01:00 is 23:30 on the day before. A date without a
  // time means midnight.
  const std::pair<const char*, const char*> lCases[] = {
      {"01/01/0001 12:00:00 AM", "01/01/0001 12:00:00 AM"}, {"12/31/9999 11:59:59 PM", "12/31/9999 11:59:59 PM"},
      {"2/29/2028 12:05 pm", "02/29/2028 12:05:00 PM"},     {"3/4/2027", "03/04/2027 12:00:00 AM"},
      {"03/04/2027 17:00:01", "03/04/2027 5:00:01 PM"},     {"2027-01-04T00:30:00+01:00", "01/03/2027 11:30:00 PM"},
  };
  for (const auto& [lText, lWritten] : lCases) EXPECT_EQ(DateTime::Parse(lText).value().ToString(), lWritten);
  EXPECT_EQ(DateTime::Parse("2027-01-04T12:00:00.25Z")->ToIso(), "2027-01-04T12:00:00.250Z");

  for (const char* lText : {"", "soon", "02/29/2027", "13/01/2027", "01/01/0000", "1/1/2027 24:00", "1/1/2027 13:00 PM",
                            "2027-01-04T", "2027-01-04 12:00x"}) {
    EXPECT_FALSE(DateTime::Parse(lText)) << lText;
  }
}

TEST(DateTime, FollowsTheCalendarAndStopsAtItsEnds) {
  const DateTime lMoment = *DateTime::From(2028, 1, 31, 6);
  // A day that the target month lacks becomes its last: January 31 plus one month is February 29
  // in the leap year 2028, and two months back is November 30.
  EXPECT_EQ(lMoment.AddMonths(1), DateTime::From(2028, 2, 29, 6));
  EXPECT_EQ(lMoment.AddMonths(-2), DateTime::From(2027, 11, 30, 6));
  EXPECT_EQ(lMoment.DayOfWeek(), 1);
  // Thirty days after January 31 is March 1, day 31 + 29 + 1 = 61.
  EXPECT_EQ(lMoment.AddDays(30).DayOfYear(), 61);
  EXPECT_EQ(DateTime::FromUnixSeconds(0).ToFileTime(), 116444736000000000);
  EXPECT_EQ(DateTime::FromUnixSeconds(lMoment.ToUnixSeconds()), lMoment);
  // 90061 seconds are 86400 + 3600 + 60 + 1: one day, one hour, one minute and one second.
  EXPECT_EQ((lMoment - lMoment.AddSeconds(90061)).ToString(), "-1.01:01:01");

  // Steps and file times beyond the calendar stop at its first or last moment instead of wrapping
  // round.
  EXPECT_EQ(lMoment.AddDays(1e300), DateTime::Max());
  EXPECT_EQ(lMoment.AddMonths(INT32_MIN), DateTime());
  EXPECT_EQ(DateTime::FromFileTime(INT64_MAX), DateTime::Max());
}

TEST(Random, ASeedAlwaysGivesTheSameDraws) {
  Random lRandom(0);
  EXPECT_EQ(lRandom.NextBits(), 0xE220A839);
  // The copy takes the state after the first draw, so both go on with the same second one.
  Random lCopy = lRandom;
  EXPECT_EQ(lRandom.NextBits(), 0x6E789E6A);
  EXPECT_EQ(lCopy.NextBits(), 0x6E789E6A);
}

TEST(Random, RangesAreEvenAndExcludeTheirEnd) {
  Random lRandom(7);
  std::vector<int> lCounts(5);
  // Adding 2 maps the draws -2 to 2 onto the indices 0 to 4; a draw of 3 would make at() throw.
  // Each count should be near 1000, and the fixed seed makes the result repeatable.
  for (int i = 0; i < 5000; ++i) ++lCounts.at(lRandom.Range(-2, 3) + 2);
  EXPECT_THAT(lCounts, testing::Each(testing::AllOf(testing::Gt(900), testing::Lt(1100))));
  EXPECT_EQ(lRandom.Range(4, 4), 4);
  // The width of this range, 4294967295, does not fit a signed int.
  EXPECT_LT(lRandom.Range(INT32_MIN, INT32_MAX), INT32_MAX);
}

TEST(Sha256, WritesTheDigestInBothForms) {
  EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // Each byte is written in decimal without padding: ba, 78, 16, bf, 8f, 01, cf give 186, 120, 22,
  // 191, 143, 1, 207.
  EXPECT_THAT(Sha256Decimal("abc"), StartsWith("186120221911431207"));
}

TEST(Culture, WritesDatesByPatternAndNamesMonthsInItsLanguage) {
  const DateTime lDate = DateTime::From(2027, 1, 4, 13, 5, 9).value();
  EXPECT_EQ(Culture::FormatDate(lDate, "MM/dd/yyyy h:mm:ss tt"), "01/04/2027 1:05:09 PM");
  EXPECT_EQ(Culture::FormatDate(lDate, "yyyy-MM-dd HH:mm"), "2027-01-04 13:05");
  EXPECT_EQ(Culture::MonthNames("es-ES").at(0), "enero");
  // French has no month names of its own here and falls back to English.
  EXPECT_EQ(Culture::MonthNames("fr-FR").at(11), "December");
}

}  // namespace
}  // namespace zyla
