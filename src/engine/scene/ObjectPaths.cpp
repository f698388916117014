/*
 * Turns textual paths into objects in two ways. FollowPath walks down from a given list and
 * settles on one object per step. FindAmong searches breadth first for an object where the path
 * starts, and tries the next when the rest of the path or the test fails. Resolve chooses by how
 * the path begins. Objects marked for destruction don't match a step, and a miss comes back as
 * null.
 */
#include "engine/scene/ObjectPaths.h"

#include "engine/base/Strings.h"
#include "engine/data/Shape.h"
#include "engine/scene/Scenes.h"

namespace zyla {
namespace {

// A path split at its first slash.
struct Steps {
  explicit Steps(std::string_view aPath) : first(aPath.substr(0, aPath.find('/'))) {
    if (first.size() < aPath.size()) rest = aPath.substr(first.size() + 1);
  }

  std::string_view first;
  std::string_view rest;
};

bool IsNamed(const Object& aObject, std::string_view aName) {
  return aObject.Name() == aName && aObject.IsFoundBy(Search::IncludeInactive);
}

Object* Pick(const std::vector<std::unique_ptr<Object>>& aSiblings, std::string_view aName, int aSkip) {
  for (const auto& lSibling : aSiblings) {
    // aSkip goes down only on a matching name, so 1 means the second namesake, and a negative rank
    // finds nothing.
    if (IsNamed(*lSibling, aName) && aSkip-- == 0) return lSibling.get();
  }
  return nullptr;
}

Object* PickByStep(const std::vector<std::unique_ptr<Object>>& aSiblings, std::string_view aStep) {
  // The full name is tried first, so an object really named "Slot[1]" wins over the second "Slot".
  if (Object* lFound = Pick(aSiblings, aStep, 0)) return lFound;
  const size_t lBracket = aStep.rfind('[');
  if (lBracket == std::string_view::npos || !aStep.ends_with(']')) return nullptr;
  // In "Slot[1]" the bracket is at 4 and the size is 7, so this parses one character from 5, the
  // "1".
  const std::optional<int> lRank = ParseInt(aStep.substr(lBracket + 1, aStep.size() - lBracket - 2));
  return lRank ? Pick(aSiblings, aStep.substr(0, lBracket), *lRank) : nullptr;
}

Object* Finish(Object* aStart, std::string_view aRest, const ObjectTest& aTest) {
  Object* lEnd = aStart && !aRest.empty() ? FollowPath(aStart->ChildList(), aRest) : aStart;
  return lEnd && aTest(*lEnd) ? lEnd : nullptr;
}

Object* StartingAt(Object& aStart, const Steps& aSteps, const ObjectTest& aTest) {
  return IsNamed(aStart, aSteps.first) ? Finish(&aStart, aSteps.rest, aTest) : nullptr;
}

Object* FindAmong(std::vector<Object*> aQueue, const Steps& aSteps, const ObjectTest& aTest) {
  // By index, since the queue grows during the loop. Children go to the end, which is why
  // shallower objects are tried first.
  for (size_t i = 0; i < aQueue.size(); ++i) {
    if (Object* lFound = StartingAt(*aQueue[i], aSteps, aTest)) return lFound;
    for (const auto& lChild : aQueue[i]->ChildList()) aQueue.push_back(lChild.get());
  }
  return nullptr;
}

Object* ResolveFromRoots(std::string_view aPath, const ReadContext& aContext, const ObjectTest& aTest) {
  // Roots given by the context come before those of the world.
  if (aContext.roots) {
    for (Object* lRoot : *aContext.roots) {
      if (Object* lFound = StartingAt(*lRoot, Steps(aPath), aTest)) return lFound;
    }
  }
  return Finish(FollowPath(Scenes::RootList(), aPath), {}, aTest);
}

}  // namespace

Object* FollowPath(const std::vector<std::unique_ptr<Object>>& aSiblings, std::string_view aPath) {
  const Steps lSteps(aPath);
  Object* lFirst = PickByStep(aSiblings, lSteps.first);
  return lFirst && !lSteps.rest.empty() ? FollowPath(lFirst->ChildList(), lSteps.rest) : lFirst;
}

Object* FindBelow(const Object& aTop, std::string_view aPath, const ObjectTest& aTest) {
  std::vector<Object*> lChildren;
  for (const auto& lChild : aTop.ChildList()) lChildren.push_back(lChild.get());
  return FindAmong(std::move(lChildren), Steps(aPath), aTest);
}

Object* Resolve(std::string_view aPath, const ReadContext& aContext, const ObjectTest& aTest) {
  if (aPath.starts_with('/')) return ResolveFromRoots(aPath.substr(1), aContext, aTest);
  const Steps lSteps(aPath);
  if (lSteps.first == ".") return Finish(aContext.self, lSteps.rest, aTest);
  if (lSteps.first == "..") {
    Object* lParent = aContext.self ? aContext.self->Parent().Get() : nullptr;
    if (!lSteps.rest.starts_with("..")) return Finish(lParent, lSteps.rest, aTest);
    // For "../../X" this goes on with "../X" from the parent, so each round climbs one level.
    return Resolve(lSteps.rest, {lParent, aContext.roots, {}}, aTest);
  }
  // A scope is searched below before its own name is tried; then its parent takes over. The
  // world's other roots are not searched.
  for (Object* lScope = aContext.self; lScope; lScope = lScope->Parent().Get()) {
    if (Object* lFound = FindBelow(*lScope, aPath, aTest)) return lFound;
    if (Object* lFound = StartingAt(*lScope, lSteps, aTest)) return lFound;
  }
  return aContext.roots ? FindAmong(*aContext.roots, lSteps, aTest) : nullptr;
}

}  // namespace zyla
