// The driver's command line: docs/playtest.md.

#include <cmath>

#include "engine/Engine.h"
#include "playtest/Driver.h"

namespace zyla {
namespace {

// Empty unless the text is nothing but numbers of a sensible size.
std::vector<double> NumbersIn(std::string_view aText) {
  constexpr double kLargest = 2e9;
  std::vector<double> lNumbers;
  for (const std::string& lWord : SplitTrimmed(aText, ' ')) {
    const std::optional<double> lNumber = ParseReal(lWord);
    // Written as a negated "not above" so that NaN, which fails every comparison, is refused as
    // well. The limit lies below the largest 32-bit int, so the frame count can be cast without
    // overflow. One bad word empties the whole result.
    if (!lNumber || !(std::abs(*lNumber) <= kLargest)) return {};
    lNumbers.push_back(*lNumber);
  }
  return lNumbers;
}

double Amount(std::string_view aText) {
  const std::vector<double> lNumbers = NumbersIn(aText);
  // An empty argument gives no numbers and is refused here too, so "frames" needs its count
  // written out.
  if (lNumbers.size() != 1 || lNumbers[0] < 0) throw Error("expected one number, not below 0");
  return lNumbers[0];
}

// Doesn't check the size: callers make sure that aIndex + 1 is within the list.
Vec2 PointAt(const std::vector<double>& aNumbers, size_t aIndex) {
  return {static_cast<float>(aNumbers[aIndex]), static_cast<float>(aNumbers[aIndex + 1])};
}

void TapAsWritten(Driver& aDriver, std::string_view aTarget) {
  const std::vector<double> lNumbers = NumbersIn(aTarget);
  // Exactly two numbers are a point, anything else is a name or path: "120 300" taps a place,
  // while "120" looks for a control of that name.
  lNumbers.size() == 2 ? aDriver.Tap(PointAt(lNumbers, 0)) : aDriver.Tap(aTarget);
}

void DragAsWritten(Driver& aDriver, std::string_view aPoints) {
  const std::vector<double> lNumbers = NumbersIn(aPoints);
  if (lNumbers.size() != 4) throw Error("expected X1 Y1 X2 Y2");
  aDriver.Drag(PointAt(lNumbers, 0), PointAt(lNumbers, 2));
}

void WheelAsWritten(Driver& aDriver, std::string_view aArguments) {
  const std::vector<double> lNumbers = NumbersIn(aArguments);
  if (lNumbers.size() != 3) throw Error("expected X Y NOTCHES");
  // Goes around Amount, because notches may be negative to turn the wheel the other way.
  aDriver.Wheel(PointAt(lNumbers, 0), static_cast<float>(lNumbers[2]));
}

void LoadScene(Driver& aDriver, std::string_view aName) {
  // Checked first, so that a misspelt name fails at once with its own message and no load is
  // begun.
  if (!Assets::Locate("scenes", aName)) throw Error(fmt::format("there is no scene \"{}\"", aName));
  const SceneChange lChange = Scenes::Load(std::string(aName));
  // Being done isn't enough, as a load can end in failure. The wait steps frames, up to the
  // driver's usual patience.
  if (!aDriver.WaitUntil([&] { return lChange.IsDone(); }) || lChange.HasFailed())
    throw Error("the scene did not load");
}

Json Describe(const UiItem& aItem) {
  // Rounds to the nearest whole pixel, 10.6 to 11, so that answers hold no fractions.
  const auto lPixels = [](float aValue) { return Json(static_cast<int64_t>(std::lround(aValue))); };
  const auto& [lMin, lSize] = aItem.rect;
  Json lItem =
      Json::Object({{"name", aItem.name},
                    {"path", aItem.path},
                    {"rect", Json::Array({lPixels(lMin.x), lPixels(lMin.y), lPixels(lSize.x), lPixels(lSize.y)})},
                    {"text", aItem.text},
                    {"tappable", aItem.tappable}});
  // Present only when the text overflows, so most readers can ignore it.
  if (aItem.overflows) lItem.Set("overflow", true);
  return lItem;
}

Json DescribeUi(const Driver& aDriver) {
  Json lItems = Json::Array();
  for (const UiItem& lItem : aDriver.Ui()) lItems.Append(Describe(lItem));
  return Json::Object({{"items", lItems}});
}

Json Stats(const Driver& aDriver) {
  const App::Census lCensus = App::TakeCensus();
  return Json::Object({{"objects", lCensus.objects},
                       {"routines", lCensus.routines},
                       {"listeners", lCensus.listeners},
                       {"rssBytes", Device::MemoryInUse().resident},
                       {"frames", aDriver.FrameCount()}});
}

}  // namespace

void Driver::AddAction(const std::string& aName, std::function<void(std::string_view)> aAction) {
  AddCommand(aName, [lAction = std::move(aAction)](std::string_view aArguments) {
    lAction(aArguments);
    // A null answer has no members for Execute to merge, which leaves just the common ones.
    return Json();
  });
}

void Driver::AddEngineCommands() {
  using Arguments = std::string_view;
  // The cast drops the fraction: "frames 2.9" steps 2.
  AddAction("frames", [this](Arguments aCount) { Frames(static_cast<int>(Amount(aCount))); });
  AddAction("settle", [this](Arguments) { Settle(); });
  AddAction("tap", [this](Arguments aTarget) { TapAsWritten(*this, aTarget); });
  AddAction("drag", [this](Arguments aPoints) { DragAsWritten(*this, aPoints); });
  AddAction("wheel", [this](Arguments aArguments) { WheelAsWritten(*this, aArguments); });
  AddAction("type", [this](Arguments aText) { Type(aText); });
  AddAction("back", [this](Arguments) { Back(); });
  AddAction("scene", [this](Arguments aName) { LoadScene(*this, aName); });
  AddAction("skip", [this](Arguments aSeconds) { Skip(Amount(aSeconds)); });
  AddAction("shot", [this](Arguments aFile) { Shot(std::string(aFile)); });
  AddAction("quit", [this](Arguments) { Quit(); });
  AddCommand("ui", [this](Arguments) { return DescribeUi(*this); });
  AddCommand("stats", [this](Arguments) { return Stats(*this); });
  // Reading has an effect: the sounds are handed over once and the list starts afresh, while the
  // playing clips are only looked at.
  AddCommand("sounds", [this](Arguments) { return Json::Object({{"sounds", TakeSounds()}, {"playing", Playing()}}); });
}

Json Driver::Execute(std::string_view aLine) {
  aLine = Trim(aLine);
  // Without a space, find gives npos and the whole line is the name, leaving empty arguments. "tap
  // Play" splits into "tap" and, once trimmed, "Play".
  const std::string_view lName = aLine.substr(0, aLine.find(' '));
  Json lAnswer = Json::Object({{"ok", true}});
  try {
    const auto lCommand = commands.find(lName);
    if (lCommand == commands.end()) throw Error(fmt::format("unknown command \"{}\"", lName));
    const Json lResult = lCommand->second(Trim(aLine.substr(lName.size())));
    for (const auto& [lKey, lValue] : lResult.Members()) lAnswer.Set(lKey, lValue);
  } catch (const std::exception& lError) {
    // Replaces the whole answer, so a failed command leaves no members of its own beside the
    // reason.
    lAnswer = Json::Object({{"ok", false}, {"why", lError.what()}});
  }

  // Collected after success and failure alike. Taking them empties the lists, so each line appears
  // in one answer only. As these members are set last, they win over members of the same name from
  // the command.
  const std::vector<std::string> lErrors = TakeErrors();
  lAnswer.Set("scene", Scenes::ActiveName());
  lAnswer.Set("errors", Json::Array({lErrors.begin(), lErrors.end()}));
  const std::vector<std::string> lWarnings = TakeWarnings();
  lAnswer.Set("warnings", Json::Array({lWarnings.begin(), lWarnings.end()}));
  // Tells the caller that the run has ended; from then on, Frames steps nothing.
  if (hasQuit) lAnswer.Set("quit", true);
  return lAnswer;
}

}  // namespace zyla
