// An authored XML file, parsed, that can say where each of its elements was written.

#pragma once

#include <fmt/format.h>

#include <pugixml.hpp>

#include "engine/platform/Xml.h"
#include "packer/Support.h"

namespace zyla::packer {

class XmlSource {
 public:
  // Throws ContentError when the file is malformed.
  explicit XmlSource(Path aFile) : file(std::move(aFile)), text(ReadFile(file)) {
    // Whitespace between elements is kept as text, which the default parsing drops.
    const auto lResult = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    // The parser notices a missing end tag only at the next end tag that doesn't match, perhaps
    // far below. The message therefore points at the element left open, and falls back to the
    // parser's own position when none is found.
    if (lResult.status == pugi::status_end_element_mismatch) {
      if (const std::optional<XmlOpenTag> lOpen = FindUnclosedElement(text)) {
        throw ContentError(
            file, LineAt(text, lOpen->offset),
            fmt::format("<{}> is never closed (noticed at line {})", lOpen->name, LineAt(text, lResult.offset)));
      }
    }
    if (!lResult) throw ContentError(file, LineAt(text, lResult.offset), lResult.description());
  }

  const Path& File() const { return file; }
  pugi::xml_node Root() const { return document.document_element(); }
  int LineOf(pugi::xml_node aNode) const { return LineAt(text, aNode.offset_debug()); }
  ContentError Error(pugi::xml_node aNode, std::string_view aMessage) const { return {file, LineOf(aNode), aMessage}; }

 private:
  // Must stay declared before the text: members are initialised in this order, and the text is
  // read from this path.
  Path file;
  std::string text;
  pugi::xml_document document;
};

}  // namespace zyla::packer
