// A value over time: keys joined by cubic Hermite segments, level before the first key and after the last.
//
// In content it is "time: value" keys separated by ";". A word after a value says how that key is reached: smooth (the
// default: it eases at the ends and at turning points and flows through the rest), linear, in (speeding up), out
// (slowing down), back (overshooting a little) or step. One of those words alone is that curve from (0, 0) to (1, 1).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zyla {

class AnimationCurve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;  // infinite for a step
    float outTangent = 0;

    bool operator==(const Key&) const = default;
  };

  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Key> aKeys) : keys(std::move(aKeys)) {}

  static std::optional<AnimationCurve> Parse(std::string_view aText);
  // One curve for each channel of keys whose values are aChannels numbers, or a colour when that is 4.
  static std::optional<std::vector<AnimationCurve>> ParseChannels(std::string_view aText, int aChannels);

  // 0 without keys.
  float Evaluate(float aTime) const;
  float Duration() const { return keys.empty() ? 0 : keys.back().time; }
  const std::vector<Key>& Keys() const { return keys; }

  bool operator==(const AnimationCurve&) const = default;

 private:
  std::vector<Key> keys;
};

}  // namespace zyla
