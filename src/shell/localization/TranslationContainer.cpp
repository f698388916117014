/*
 * Turns one XML translation file into a table from key to text for a single language. The
 * constructors end in Read, which parses the file and walks its elements, and ReadEntry adds a row
 * for each entry. A file that is absent or does not parse is logged and leaves the table empty,
 * while a repeated key throws.
 */
#include "shell/localization/TranslationContainer.h"

#include <map>

#include "engine/assets/Assets.h"
#include "engine/base/Error.h"
#include "engine/base/RunState.h"
#include "engine/platform/Log.h"
#include "engine/platform/Xml.h"

namespace zyla {

TranslationContainer::TranslationContainer(const std::string& aFileName, const std::string& aLanguageCode) {
  if (const auto lFile = Assets::Find<TextAsset>("Localization/Text/" + aFileName)) {
    Read(*lFile, aLanguageCode);
  } else {
    Log::Error("Failed to load: {}", aFileName);
  }
}

TranslationContainer::TranslationContainer(const std::string& aFileName, Language aLanguage)
    : TranslationContainer(aFileName, Utilities::GetAbbreviationFromLanguage(aLanguage)) {}

TranslationContainer::TranslationContainer(const TextAsset& aFile, const std::string& aLanguageCode) {
  Read(aFile, aLanguageCode);
}

TranslationContainer::TranslationContainer(const TextAsset& aFile, Language aLanguage)
    : TranslationContainer(aFile, Utilities::GetAbbreviationFromLanguage(aLanguage)) {}

std::shared_ptr<const TranslationContainer> TranslationContainer::Shared(const std::string& aFileName,
                                                                         const std::string& aLanguageCode) {
  using Key = std::pair<std::string, std::string>;
  auto& lRead = RunState<std::map<Key, std::shared_ptr<const TranslationContainer>>>();
  // This creates an empty slot before the file is read. If the constructor throws, the slot stays
  // null, so the next call reads the file and throws again. A file that could not be loaded is
  // kept as an empty table, and its error is not logged again for that language in this run.
  auto& lTable = lRead[{aFileName, aLanguageCode}];
  if (!lTable) lTable = std::make_shared<const TranslationContainer>(aFileName, aLanguageCode);
  return lTable;
}

std::string TranslationContainer::operator[](const std::string& aId) const {
  if (const auto lFound = textTable.find(aId); lFound != textTable.end()) return lFound->second;
  Log::Warning("Translation not found for key: {}", aId);
  return {};
}

void TranslationContainer::Read(const TextAsset& aFile, const std::string& aLanguageCode) {
  std::string lError;
  if (const auto lRoot = XmlElement::Parse(aFile.text, aFile.source.empty() ? aFile.Name() : aFile.source, &lError)) {
    ReadEntriesIn(*lRoot, aLanguageCode);
  } else {
    Log::Error("Failed to load: {}", lError);
  }
}

// Entries may lie at any depth, since the walk goes on into the children of every element, those
// of an entry included.
void TranslationContainer::ReadEntriesIn(const XmlElement& aElement, const std::string& aLanguageCode) {
  if (aElement.name == "string") ReadEntry(aElement, aLanguageCode);
  for (const XmlElement& lChild : aElement.children) ReadEntriesIn(lChild, aLanguageCode);
}

void TranslationContainer::ReadEntry(const XmlElement& aEntry, const std::string& aLanguageCode) {
  const XmlElement* lId = aEntry.Child("Id");
  const std::string lKey = lId ? lId->InnerText() : "";
  if (lKey.empty()) {
    Log::Error("Translation id: {} does not exits.", lKey);
    return;
  }
  // Only an absent language element falls back to English; one that is present but blank stays
  // blank. For "es", an entry with just Id play and en Play is stored as play = "Play". With no
  // English either, the key is kept with an empty text, so Contains still finds it.
  const XmlElement* lTranslation = aEntry.Child(aLanguageCode);
  if (!lTranslation) {
    Log::Error("Translation for id: {} does not exits. Defaulting to English.", lKey);
    lTranslation = aEntry.Child("en");
  }
  // emplace does not overwrite, so a false second means that the key was already there.
  if (!textTable.emplace(lKey, lTranslation ? lTranslation->InnerText() : "").second) {
    throw Error(fmt::format("{}: the key \"{}\" occurs twice", aEntry.Where(), lKey));
  }
}

}  // namespace zyla
