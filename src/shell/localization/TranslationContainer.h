// One translation file, read for one language. Files lie under files/Localization/Text/:
//
//   <strings><string><Id>play</Id><en>Play</en><es>Jugar</es></string></strings>
//
// A key that occurs twice makes the constructor throw.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/Asset.h"
#include "foundation/utilities/Language.h"

namespace zyla {

struct XmlElement;

class TranslationContainer {
 public:
  TranslationContainer() = default;
  TranslationContainer(const std::string& aFileName, const std::string& aLanguageCode);
  TranslationContainer(const std::string& aFileName, Language aLanguage);
  TranslationContainer(const TextAsset& aFile, const std::string& aLanguageCode);
  TranslationContainer(const TextAsset& aFile, Language aLanguage);

  // The file read once in a run for each language, for the menus that fill themselves from it: a card of a list has its
  // own translator, and there may be hundreds. It throws as the constructor does, every time.
  static std::shared_ptr<const TranslationContainer> Shared(const std::string& aFileName,
                                                            const std::string& aLanguageCode);

  // Empty, with a warning, for an unknown key.
  std::string operator[](const std::string& aId) const;
  bool Contains(const std::string& aId) const { return textTable.contains(aId); }
  bool IsEmpty() const { return textTable.empty(); }
  void Clear() { textTable = {}; }

 private:
  void Read(const TextAsset& aFile, const std::string& aLanguageCode);
  void ReadEntriesIn(const XmlElement& aElement, const std::string& aLanguageCode);
  void ReadEntry(const XmlElement& aEntry, const std::string& aLanguageCode);

  std::unordered_map<std::string, std::string> textTable;
};

}  // namespace zyla
