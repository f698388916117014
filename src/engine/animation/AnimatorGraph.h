// An animator controller as it was authored, shared by all animators that play it. What a track's keys mean depends on
// the field it is bound to, so they are parsed at the first binding and then kept.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/platform/Xml.h"

namespace zyla {

class Pack;

struct AnimatorGraph {
  // A field of an object, which one or more tracks of a layer animate.
  struct Target {
    std::string path;
    std::string field;
    bool isOptional = false;
    const XmlElement* source = nullptr;
  };

  struct Step {
    float time = 0;
    std::shared_ptr<void> value;
  };

  struct Track {
    size_t target = 0;
    bool isRelative = false;
    const XmlElement* source = nullptr;
    mutable std::vector<AnimationCurve> curves;
    mutable std::vector<Step> steps;
  };

  struct Cue {
    float time = 0;
    const XmlElement* source = nullptr;
  };

  struct Condition {
    size_t parameter = 0;
    std::optional<float> equals;  // none: anything but zero
    bool isNegated = false;
    bool isTrigger = false;
  };

  struct Transition {
    size_t state = 0;
    std::vector<Condition> conditions;
    bool atEnd = false;
    float blend = 0;
  };

  struct State {
    std::string name;
    float length = 0;
    float speed = 1;
    bool loops = false;
    bool holds = false;
    std::vector<Track> tracks;
    std::vector<Cue> cues;
    std::vector<Transition> transitions;  // those for any state come first
    std::vector<const XmlElement*> behaviours;
  };

  struct Layer {
    std::vector<State> states;
    std::vector<Target> targets;
  };

  struct Parameter {
    std::string name;
    float initial = 0;
    int nameHash = 0;  // StringToHash of the name
  };

  // Throws a ContentError.
  static std::shared_ptr<const AnimatorGraph> From(XmlElement aRoot, std::shared_ptr<Pack> aPack);

  std::optional<size_t> FindParameter(std::string_view aName) const;
  std::optional<size_t> FindParameter(int aNameHash) const;

  XmlElement root;
  std::shared_ptr<Pack> pack;
  std::vector<Layer> layers;
  std::vector<Parameter> parameters;
};

// A stable number for a parameter's name, by which it can be set without handling the text.
int StringToHash(std::string_view aName);

// The time and the value of each of a track's keys, as text.
std::vector<std::pair<float, std::string>> SplitKeys(const XmlElement& aTrack);

}  // namespace zyla
