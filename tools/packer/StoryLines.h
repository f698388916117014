// Turns the speeches and staging of a screenplay into the lines of a dialogue asset.

#pragma once

#include <pugixml.hpp>

#include "packer/Screenplay.h"
#include "state/records/Characters.h"

namespace zyla::packer {

inline void Set(pugi::xml_node aNode, const char* aName, const std::string& aValue) {
  aNode.append_attribute(aName).set_value(aValue.c_str());
}

// Throws unless the name is that of one character, who is called aKind in the message.
ZylaCharacter::ID OneCharacter(const ScriptLine& aLine, const std::string& aName, std::string_view aKind);

// Whether the text holds one of the variables that the dialogue fills in.
bool HasTextVariable(std::string_view aText);

// Adds each "Who@spot" of aWords to the node's list of placements.
void WritePlacements(pugi::xml_node aNode, const ScriptLine& aLine, const std::vector<std::string>& aWords);

// Works out who is shown on which side, line by line. Throws ContentError.
void WriteLines(pugi::xml_node aDialogue, const std::vector<Speech>& aSpeeches);

}  // namespace zyla::packer
