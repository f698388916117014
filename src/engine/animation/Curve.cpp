/*
 * Turns keys written as text into one cubic curve per channel and samples them. Each key is read
 * as a time, its values and an optional easing word; MakeChannel then derives the tangents that
 * Evaluate uses between two neighbouring keys. Parsing gives nullopt for malformed text and leaves
 * the error message to the caller.
 */
#include "engine/animation/Curve.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/base/Math.h"
#include "engine/base/Strings.h"

namespace zyla {
namespace {

using Key = AnimationCurve::Key;

// The tangents at the two ends of a segment, as multiples of its average slope.
struct Easing {
  std::string_view word;
  float start;
  float end;
};

constexpr float kStep = std::numeric_limits<float>::infinity();
// "smooth" must stay first, since kSmooth points there. "back" overshoots: from 0 to 1 it reaches
// 1.0625 halfway.
constexpr std::array<Easing, 6> kEasings{
    {{"smooth", 0, 0}, {"linear", 1, 1}, {"in", 0, 2}, {"out", 2, 0}, {"back", 4.5F, 0}, {"step", kStep, kStep}}};
constexpr const Easing* kSmooth = kEasings.data();

struct AuthoredKey {
  float time = 0;
  std::array<float, 4> values{};
  const Easing* easing = kSmooth;
};

const Easing* FindEasing(std::string_view aWord) {
  const auto* lEasing = std::ranges::find(kEasings, aWord, &Easing::word);
  return lEasing == kEasings.end() ? nullptr : lEasing;
}

bool ParseValues(const std::vector<std::string>& aWords, size_t aChannels, std::array<float, 4>& aValues) {
  if (Color lColor; aChannels == 4 && Color::Parse(Join(aWords, " "), lColor)) {
    aValues = {lColor.r, lColor.g, lColor.b, lColor.a};
    return true;
  }
  // A single number fills all channels, so "2" gives 2, 2, 2 for three of them; otherwise the
  // counts must match.
  if (aWords.size() != 1 && aWords.size() != aChannels) return false;
  for (size_t i = 0; i < aChannels; ++i) {
    const std::optional<double> lValue = ParseReal(aWords[i % aWords.size()]);
    if (!lValue) return false;
    aValues[i] = static_cast<float>(*lValue);
  }
  return true;
}

std::optional<AuthoredKey> ParseKey(std::string_view aText, size_t aChannels) {
  // Without a colon the key stands at time 0, and npos + 1 wraps to 0, so the whole text is read
  // as values.
  const size_t lColon = aText.find(':');
  const std::optional<double> lTime = lColon == std::string_view::npos ? 0 : ParseReal(aText.substr(0, lColon));
  std::vector<std::string> lWords = SplitTrimmed(aText.substr(lColon + 1), ' ');
  if (!lTime || lWords.empty()) return std::nullopt;
  AuthoredKey lKey{.time = static_cast<float>(*lTime)};
  if (const Easing* lEasing = FindEasing(lWords.back())) {
    lKey.easing = lEasing;
    lWords.pop_back();
  }
  return ParseValues(lWords, aChannels, lKey.values) ? std::optional(lKey) : std::nullopt;
}

float Slope(const Key& aFrom, const Key& aTo) {
  // Two keys may share a time to make a jump; the check avoids dividing by zero there.
  return aTo.time > aFrom.time ? (aTo.value - aFrom.value) / (aTo.time - aFrom.time) : 0;
}

// The harmonic mean, which never makes the curve overshoot a key.
float FlowingTangent(float aBefore, float aAfter) {
  // Slopes 1 and 3 give 1.5. Where the slope changes sign or is 0 the tangent is flat, so a peak
  // stays at its key.
  return aBefore * aAfter > 0 ? 2 * aBefore * aAfter / (aBefore + aAfter) : 0;
}

AnimationCurve MakeChannel(const std::vector<AuthoredKey>& aAuthored, size_t aChannel) {
  std::vector<Key> lKeys;
  for (const AuthoredKey& lKey : aAuthored) lKeys.push_back({lKey.time, lKey.values[aChannel]});
  for (size_t i = 1; i + 1 < lKeys.size(); ++i) {
    lKeys[i].inTangent = lKeys[i].outTangent =
        FlowingTangent(Slope(lKeys[i - 1], lKeys[i]), Slope(lKeys[i], lKeys[i + 1]));
  }
  // A key's easing shapes the segment that leads to it, so the first key's has no effect. It
  // replaces just the two tangents facing that segment.
  for (size_t i = 1; i < lKeys.size(); ++i) {
    const Easing& lEasing = *aAuthored[i].easing;
    if (&lEasing == kSmooth) continue;
    // A slope of 0 times infinity would be NaN, which Evaluate would not recognise as a step.
    const float lSlope = lEasing.start == kStep ? 1 : Slope(lKeys[i - 1], lKeys[i]);
    lKeys[i - 1].outTangent = lEasing.start * lSlope;
    lKeys[i].inTangent = lEasing.end * lSlope;
  }
  return AnimationCurve(std::move(lKeys));
}

}  // namespace

std::optional<AnimationCurve> AnimationCurve::Parse(std::string_view aText) {
  // A lone word such as "linear" becomes a curve from 0 to 1 over one second of curve time.
  const auto lChannels =
      ParseChannels(FindEasing(Trim(aText)) ? "0: 0; 1: 1 " + std::string(aText) : std::string(aText), 1);
  return lChannels ? std::optional(lChannels->front()) : std::nullopt;
}

std::optional<std::vector<AnimationCurve>> AnimationCurve::ParseChannels(std::string_view aText, int aChannels) {
  const auto lCount = static_cast<size_t>(aChannels);
  std::vector<AuthoredKey> lKeys;
  for (const std::string& lText : SplitTrimmed(aText, ';')) {
    const std::optional<AuthoredKey> lKey = ParseKey(lText, lCount);
    if (!lKey || (!lKeys.empty() && lKey->time < lKeys.back().time)) return std::nullopt;
    lKeys.push_back(*lKey);
  }
  if (lKeys.empty()) return std::nullopt;
  std::vector<AnimationCurve> lCurves;
  for (size_t i = 0; i < lCount; ++i) lCurves.push_back(MakeChannel(lKeys, i));
  return lCurves;
}

float AnimationCurve::Evaluate(float aTime) const {
  if (keys.empty()) return 0;
  if (aTime < keys.front().time) return keys.front().value;
  // The search is for a strictly later key, so of keys at the same time the last one holds, and
  // the span below is above zero. The check before it ensures that a previous key exists.
  const auto lNext = std::ranges::find_if(keys, [&](const Key& aKey) { return aKey.time > aTime; });
  if (lNext == keys.end()) return keys.back().value;
  const Key& lFrom = *(lNext - 1);
  if (std::isinf(lFrom.outTangent) || std::isinf(lNext->inTangent)) return lFrom.value;
  const float lSpan = lNext->time - lFrom.time;
  const float t = (aTime - lFrom.time) / lSpan;
  const float u = 1 - t;
  // A cubic Hermite segment. From 0 to 1 at t = 0.25, flat tangents give 0.15625; tangents of 1
  // add 0.09375, which makes the linear 0.25.
  return Lerp(lFrom.value, lNext->value, t * t * (3 - 2 * t)) +
         lSpan * t * u * (u * lFrom.outTangent - t * lNext->inTangent);
}

}  // namespace zyla
