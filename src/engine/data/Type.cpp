/*
 * Finds fields, actions and types by name, and keeps the registry of types that content may name.
 * Register fills that registry, and Find and DescribeMistakes see only what was registered before
 * they are called. The registry holds pointers, so a TypeInfo must outlive it, as the statics in
 * TypeOf do.
 */
#include "engine/data/Type.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <span>

#include "engine/base/RunState.h"

namespace zyla {
namespace {

struct Registry {
  std::map<std::string, const TypeInfo*, std::less<>> types;
};

// An element's tag starts with a small letter also when the field's name does not.
bool NamesField(std::string_view aName, std::string_view aField) {
  return aName.size() == aField.size() && std::tolower(aName[0]) == std::tolower(aField[0]) &&
         aName.substr(1) == aField.substr(1);
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view aName) const {
  const auto lFound = std::ranges::find_if(fields, [&](const FieldInfo& a) { return NamesField(aName, a.name); });
  return lFound == fields.end() ? nullptr : &*lFound;
}

const ActionInfo* TypeInfo::FindAction(std::string_view aName) const {
  // The match is exact; the leniency about the first letter is for fields only.
  const auto lFound = std::ranges::find(actions, aName, &ActionInfo::name);
  return lFound == actions.end() ? nullptr : &*lFound;
}

std::string TypeNameIn(std::string_view aSignature) {
  // Cuts at the last ']' or the first '<', whichever comes first; one that is absent counts as the
  // largest position. "[T = zyla::LivesTimer]" gives "LivesTimer", and "zyla::Box<int>]" gives
  // "Box".
  const std::string_view lType = aSignature.substr(0, std::min(aSignature.rfind(']'), aSignature.find('<')));
  return std::string(lType.substr(lType.find_last_of(": ") + 1));
}

void Types::Register(const TypeInfo& aType) {
  if (!aType.create) throw Error(aType.name + " can't be registered: it needs a public default constructor");
  // Registering a type twice does no harm, as emplace keeps the first entry and the pointers
  // match. Names carry no namespace, so two classes alike but for that collide and throw.
  const auto [lEntry, lAdded] = RunState<Registry>().types.emplace(aType.name, &aType);
  if (lEntry->second != &aType) throw Error("Two types are called " + aType.name);
}

namespace {

template <class Info>
bool BeginsWith(const std::vector<Info>& aList, const std::vector<Info>& aStart) {
  return aList.size() >= aStart.size() &&
         std::ranges::equal(aStart, std::span(aList).first(aStart.size()), {}, &Info::name, &Info::name);
}

}  // namespace

std::vector<std::string> Types::DescribeMistakes() {
  std::vector<std::string> lMistakes;
  for (const auto& [lName, lType] : RunState<Registry>().types) {
    // isA needs a real object to test, so one of each type is created and compared with each other
    // registered type.
    const std::unique_ptr<Owner> lInstance = lType->create();
    for (const auto& [lBaseName, lBase] : RunState<Registry>().types) {
      if (lBase == lType || !lBase->isA || !lBase->isA(*lInstance)) continue;
      if (BeginsWith(lType->fields, lBase->fields) && BeginsWith(lType->actions, lBase->actions)) continue;
      lMistakes.push_back(
          fmt::format("{0}::Describe leaves out what {1} lists: begin it with {1}::Describe(aType)", lName, lBaseName));
    }
  }
  return lMistakes;
}

const TypeInfo* Types::Find(std::string_view aName) {
  const auto& lTypes = RunState<Registry>().types;
  const auto lFound = lTypes.find(aName);
  return lFound == lTypes.end() ? nullptr : lFound->second;
}

}  // namespace zyla
