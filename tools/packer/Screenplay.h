// Reads a screenplay (see docs/story.md) into its headings, with their properties, events and speeches. It checks only
// the form; what the words mean is the business of Story.cpp.

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "packer/Support.h"

namespace zyla::packer {

// A line of the file, cut after its first word.
struct ScriptLine {
  ContentError Error(std::string_view aMessage) const { return {file, number, aMessage}; }
  std::vector<std::string> Words() const;

  // aKind says what the word should have been.
  template <NamedEnum E>
  E Member(const std::string& aWord, std::string_view aKind) const {
    if (const std::optional<E> lMember = ParseEnum<E>(aWord)) return *lMember;
    throw Error(fmt::format("unknown {} \"{}\"", aKind, aWord));
  }

  Path file;
  int number = 0;
  std::string word;
  std::string rest;
};

struct Speech {
  ScriptLine line;  // the speaker and the text
  std::vector<std::string> directions;
  std::vector<ScriptLine> staging;
};

// A heading or an event. In a goal, a run of speeches is an event with the word TALK.
struct Block : ScriptLine {
  const ScriptLine* Find(std::string_view aProperty) const;
  std::string Get(std::string_view aProperty, std::string aDefault = {}) const;

  std::vector<ScriptLine> properties;
  std::vector<Speech> speeches;
  std::vector<Block> events;
};

// The headings in order. Throws ContentError.
std::vector<Block> ReadScreenplay(const Path& aFile);

}  // namespace zyla::packer
