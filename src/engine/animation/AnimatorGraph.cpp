/*
 * Reads an animator document into layers of states, tracks, cues and transitions that refer to
 * each other by index. From stores the document in the graph, then runs a LayerReader over each
 * layer, or over the root when there is no Layer element. An unknown state name throws a
 * ContentError, whereas a parameter first met in a condition is declared on the spot. Keys, events
 * and behaviours stay pointers to their elements until an animator binds them.
 */
#include "engine/animation/AnimatorGraph.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/base/Strings.h"
#include "engine/data/XmlFields.h"

namespace zyla {
namespace {

using Graph = AnimatorGraph;

// An absent attribute gives the fallback, but one that is present and unreadable throws, so a
// typing error does not pass as a default.
float NumberOf(const XmlElement& aElement, std::string_view aAttribute, float aFallback) {
  const std::string* lText = aElement.Attribute(aAttribute);
  if (!lText) return aFallback;
  if (const std::optional<double> lNumber = ParseReal(*lText)) return static_cast<float>(*lNumber);
  throw ContentError(aElement, fmt::format("{}: \"{}\" is not a number", aAttribute, *lText));
}

bool FlagOf(const XmlElement& aElement, std::string_view aAttribute) {
  return aElement.AttributeOr(aAttribute) == "true";
}

void AllowOnly(const XmlElement& aElement, std::initializer_list<std::string_view> aAttributes) {
  for (const XmlAttribute& lAttribute : aElement.attributes) {
    if (std::ranges::count(aAttributes, lAttribute.name) > 0) continue;
    throw ContentError(aElement, fmt::format("<{}> has no attribute \"{}\"", aElement.name, lAttribute.name));
  }
}

// Finds the parameter or adds it with an initial value of 0. Parameters are only appended, so the
// index stays valid, and a condition may name a parameter whose own element comes later.
size_t Declare(Graph& aGraph, const std::string& aName) {
  if (!aGraph.FindParameter(aName)) aGraph.parameters.push_back({.name = aName, .nameHash = StringToHash(aName)});
  return *aGraph.FindParameter(aName);
}

class LayerReader {
 public:
  // Works in three passes because a transition may name a state further down. The first creates
  // the states by name, the second hands out the transitions of Any, which puts them ahead of a
  // state's own, and the third fills in the states.
  LayerReader(Graph& aGraph, const XmlElement& aElement) : graph(aGraph) {
    for (const XmlElement& lChild : aElement.children) {
      if (lChild.name == "State") layer.states.emplace_back().name = lChild.AttributeOr("name");
    }
    if (layer.states.empty()) throw ContentError(aElement, "there must be at least one state");
    for (const XmlElement& lChild : aElement.children) {
      if (lChild.name == "Any") ReadAny(lChild);
    }
    auto lState = layer.states.begin();
    // Parameter is let through unread, since the root itself may serve as the layer and From reads
    // its parameters.
    for (const XmlElement& lChild : aElement.children) {
      if (lChild.name == "State") {
        ReadState(lChild, *lState++);
      } else if (lChild.name != "Any" && lChild.name != "Parameter") {
        throw ContentError(lChild, fmt::format("<{}> does not belong in a layer", lChild.name));
      }
    }
  }

  Graph::Layer layer;

 private:
  // A flag would restart its own state every frame, so only a trigger leads from a state to itself.
  void ReadAny(const XmlElement& aElement) {
    for (const XmlElement& lChild : aElement.children) {
      const Graph::Transition lTransition = ReadTransition(lChild);
      // With states Idle, Run and Jump, a transition to Run without "on" goes to Idle and Jump;
      // with "on" it goes to Run too.
      for (size_t i = 0; i < layer.states.size(); ++i) {
        if (i != lTransition.state || lChild.Attribute("on")) layer.states[i].transitions.push_back(lTransition);
      }
    }
  }

  void ReadState(const XmlElement& aElement, Graph::State& aState) {
    AllowOnly(aElement, {"name", "length", "speed", "loop", "hold"});
    for (const XmlElement& lChild : aElement.children) {
      if (lChild.name == "Track") {
        aState.tracks.push_back(ReadTrack(lChild));
        // Tracks whose last keys are at 1 and 1.5 and an event at 2 give a length of 2, unless the
        // length attribute replaces it below.
        aState.length = std::max(aState.length, SplitKeys(lChild).back().first);
      } else if (lChild.name == "Event") {
        AllowOnly(lChild, {"time", "call"});
        aState.cues.push_back({NumberOf(lChild, "time", 0), &lChild});
        aState.length = std::max(aState.length, aState.cues.back().time);
      } else if (lChild.name == "To") {
        aState.transitions.push_back(ReadTransition(lChild));
      } else {
        aState.behaviours.push_back(&lChild);
      }
    }
    // Playback walks the cues by index and stops at the first that is not due, so they must be in
    // time order. Events of equal time keep their authored order.
    std::ranges::stable_sort(aState.cues, {}, &Graph::Cue::time);
    aState.length = NumberOf(aElement, "length", aState.length);
    aState.speed = NumberOf(aElement, "speed", 1);
    aState.loops = FlagOf(aElement, "loop");
    aState.holds = FlagOf(aElement, "hold");
  }

  Graph::Track ReadTrack(const XmlElement& aElement) {
    AllowOnly(aElement, {"path", "field", "keys", "relative", "optional"});
    const Graph::Target lTarget{aElement.AttributeOr("path"), aElement.AttributeOr("field"),
                                FlagOf(aElement, "optional"), &aElement};
    // Tracks that name the same path and field share one target, also across states, so the layer
    // has a single field to blend or put back. The first of them decides whether it is optional.
    const auto lKnown = std::ranges::find_if(
        layer.targets, [&](const Graph::Target& a) { return a.path == lTarget.path && a.field == lTarget.field; });
    const auto lIndex = static_cast<size_t>(lKnown - layer.targets.begin());
    if (lKnown == layer.targets.end()) layer.targets.push_back(lTarget);
    return {lIndex, FlagOf(aElement, "relative"), &aElement, {}, {}};
  }

  Graph::Transition ReadTransition(const XmlElement& aElement) {
    AllowOnly(aElement, {"state", "on", "if", "unless", "atEnd", "blend"});
    const auto lState = std::ranges::find(layer.states, aElement.AttributeOr("state"), &Graph::State::name);
    if (lState == layer.states.end()) {
      throw ContentError(aElement, fmt::format("there is no state \"{}\"", aElement.AttributeOr("state")));
    }
    Graph::Transition lTransition{
        static_cast<size_t>(lState - layer.states.begin()), {}, false, NumberOf(aElement, "blend", 0)};
    for (const std::string_view lKind : {"on", "if", "unless"}) {
      for (const std::string& lText : SplitTrimmed(aElement.AttributeOr(lKind), ',')) {
        lTransition.conditions.push_back(ReadCondition(lKind, lText));
      }
    }
    // Without conditions a transition waits for the end of the clip, as it would otherwise be
    // taken at once.
    lTransition.atEnd = lTransition.conditions.empty() || FlagOf(aElement, "atEnd");
    return lTransition;
  }

  Graph::Condition ReadCondition(std::string_view aKind, const std::string& aText) {
    // "count=3" compares count with 3, while "ready" alone asks for anything but zero.
    const std::vector<std::string> lSides = SplitTrimmed(aText, '=');
    const std::optional<double> lEquals = lSides.size() > 1 ? ParseReal(lSides[1]) : std::nullopt;
    return {Declare(graph, lSides.empty() ? aText : lSides[0]), std::optional<float>(lEquals), aKind == "unless",
            aKind == "on"};
  }

  Graph& graph;
};

// What holds a layer's states: the layer itself, or the animator that it borrows them from.
// The layer lives in its controller's document, so handing it back is safe.
const XmlElement& StatesOf(const XmlElement& aLayer, const std::shared_ptr<Pack>& aPack) {
  const std::string* lName = aLayer.Attribute("from");
  if (!lName) return aLayer;  // NOLINT(bugprone-return-const-ref-from-parameter)
  // A borrowed animator must lie in this controller's own pack or in the base pack; one found
  // elsewhere counts as missing.
  const std::shared_ptr<Pack> lPack = Assets::Locate(AnimatorController::kFolder, *lName, aPack);
  if (!lPack || (lPack != aPack && lPack != Assets::Base())) {
    throw ContentError(aLayer, fmt::format("there is no animator \"{}\"", *lName));
  }
  return lPack->Xml(AnimatorController::kFolder, *lName);
}

}  // namespace

std::shared_ptr<const AnimatorGraph> AnimatorGraph::From(XmlElement aRoot, std::shared_ptr<Pack> aPack) {
  auto lGraph = std::make_shared<AnimatorGraph>();
  // The layers keep pointers into this tree, so it must be in its final place before they are
  // read.
  lGraph->root = std::move(aRoot);
  lGraph->pack = std::move(aPack);
  for (const XmlElement& lChild : lGraph->root.children) {
    if (lChild.name == "Layer") lGraph->layers.push_back(LayerReader(*lGraph, StatesOf(lChild, lGraph->pack)).layer);
    if (lChild.name != "Parameter") continue;
    const size_t lIndex = Declare(*lGraph, lChild.AttributeOr("name"));
    // "true" gives 1, "2.5" gives 2.5, and text that is no number gives 0.
    lGraph->parameters[lIndex].initial =
        FlagOf(lChild, "value") ? 1 : static_cast<float>(ParseReal(lChild.AttributeOr("value")).value_or(0));
  }
  if (lGraph->layers.empty()) lGraph->layers.push_back(LayerReader(*lGraph, lGraph->root).layer);
  return lGraph;
}

std::optional<size_t> AnimatorGraph::FindParameter(std::string_view aName) const {
  const auto lFound = std::ranges::find(parameters, aName, &Parameter::name);
  return lFound == parameters.end() ? std::nullopt : std::optional<size_t>(lFound - parameters.begin());
}

std::optional<size_t> AnimatorGraph::FindParameter(int aNameHash) const {
  const auto lFound = std::ranges::find(parameters, aNameHash, &Parameter::nameHash);
  return lFound == parameters.end() ? std::nullopt : std::optional<size_t>(lFound - parameters.begin());
}

// FNV-1a over the bytes.
int StringToHash(std::string_view aName) {
  uint32_t lHash = 2166136261U;
  // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
  // change the hash between platforms.
  for (const char lChar : aName) lHash = (lHash ^ static_cast<uint8_t>(lChar)) * 16777619U;
  return static_cast<int>(lHash);
}

std::vector<std::pair<float, std::string>> SplitKeys(const XmlElement& aTrack) {
  std::vector<std::pair<float, std::string>> lKeys;
  for (const std::string& lKey : SplitTrimmed(aTrack.AttributeOr("keys"), ';')) {
    const size_t lColon = lKey.find(':');
    // A key without a colon stands at time 0. Below, npos + 1 wraps to 0, so its whole text
    // becomes the value.
    const std::optional<double> lTime = lColon == std::string::npos ? 0 : ParseReal(lKey.substr(0, lColon));
    if (!lTime) throw ContentError(aTrack, fmt::format("the key \"{}\" has no time", lKey));
    lKeys.emplace_back(*lTime, Trim(std::string_view(lKey).substr(lColon + 1)));
  }
  if (lKeys.empty()) throw ContentError(aTrack, "a track needs keys");
  return lKeys;
}

}  // namespace zyla
