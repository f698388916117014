// Builds every scene, template, animator and data asset of the packed content with the game's own types, and prints
// each mistake with its file and line. Words that the player reads must come from a translation file, not be written
// out in a scene or template. A bundle is checked with only the bundles that it depends on mounted, since the game
// loads those first and nothing else is sure to be there.
#include <fmt/core.h>

#include <regex>
#include <set>

#include "app/Game.h"
#include "engine/Engine.h"
#include "engine/Runtime.h"
#include "engine/data/XmlFields.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Json.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/LiteralTexts.h"
#include "engine/ui/Interface.h"
#include "shell/audio/AudioDatabase.h"

namespace zyla {
namespace {

void CheckScene(Pack& aPack, const std::string& aName) {
  std::vector<Blueprint> lRoots;
  for (const XmlElement& lRoot : aPack.Xml("scenes", aName).children) {
    lRoots.push_back(Blueprint::From(lRoot, aPack.shared_from_this()));
  }
  for (const std::string& lMistake : ValidateObjects(lRoots, aPack.shared_from_this())) Log::Error("{}", lMistake);
}

// A template that says partial="true" names things that only its users supply, and is checked where it is used.
void CheckTemplate(Pack& aPack, const std::string& aName) {
  if (aPack.Xml(Template::kFolder, aName).AttributeOr("partial") == "true") return;
  if (const auto lTemplate = aPack.Find<Template>(aName)) {
    for (const std::string& lMistake : lTemplate->Mistakes()) Log::Error("{}", lMistake);
  }
}

void CheckAnimator(Pack& aPack, const std::string& aName) { aPack.Find<AnimatorController>(aName); }

void CheckData(Pack& aPack, const std::string& aName) {
  try {
    if (const auto lAsset = aPack.Find<DataAsset>(aName)) lAsset->Validate();
  } catch (const FieldError& lError) {
    throw Error(Locate(aPack.Xml(DataAsset::kFolder, aName), lError));
  } catch (const Error& lError) {
    throw ContentError(aPack.Xml(DataAsset::kFolder, aName), lError.what());
  }
}

template <class Work>
void Logged(Work aWork) {
  try {
    aWork();
  } catch (...) {
    LogCurrentError("");
  }
}

void CheckFolder(Pack& aPack, std::string_view aFolder, void (*aCheck)(Pack&, const std::string&)) {
  Logged([&] {
    for (const std::string& lName : aPack.Names(aFolder)) Logged([&] { aCheck(aPack, lName); });
  });
}

void CheckPack(Pack& aPack) {
  CheckFolder(aPack, DataAsset::kFolder, CheckData);
  CheckFolder(aPack, AnimatorController::kFolder, CheckAnimator);
  CheckFolder(aPack, Template::kFolder, CheckTemplate);
  CheckFolder(aPack, "scenes", CheckScene);
  Logged([&] {
    for (const std::string& lMistake : FindLiteralTexts(aPack.shared_from_this())) Log::Error("{}", lMistake);
  });
}

std::shared_ptr<Pack> OpenBundle(const std::string& aName) {
  std::string lError;
  std::shared_ptr<Pack> lBundle = Pack::Open(Assets::BundlePath(aName), &lError);
  if (!lBundle) Log::Error("{}: {}", Assets::BundlePath(aName), lError);
  return lBundle;
}

// The platform bundle's manifest names each bundle's dependencies.
Json ReadManifest() {
  const std::shared_ptr<Pack> lPlatform = OpenBundle("Android");
  const Asset<TextAsset> lFile = lPlatform ? lPlatform->Find<TextAsset>("manifest") : nullptr;
  return lFile ? Json::Parse(lFile->text).value_or(Json()) : Json();
}

void MountWithDependencies(const Json& aManifest, const std::string& aName,
                           std::vector<std::shared_ptr<Pack>>& aMounted) {
  for (const Json& lDependency : aManifest["bundles"][aName]["dependencies"].Items()) {
    MountWithDependencies(aManifest, lDependency.AsString(), aMounted);
    if (auto lPack = OpenBundle(lDependency.AsString())) Assets::Mount(aMounted.emplace_back(std::move(lPack)));
  }
}

void CheckBundle(const Json& aManifest, const std::string& aName) {
  const std::shared_ptr<Pack> lBundle = OpenBundle(aName);
  if (!lBundle) return;
  std::vector<std::shared_ptr<Pack>> lMounted;
  MountWithDependencies(aManifest, aName, lMounted);
  CheckPack(*lBundle);
  for (const std::shared_ptr<Pack>& lPack : lMounted) Assets::Unmount(lPack);
}

// "a.xml:4: b.xml:7: what" was written at b.xml:7, and however many places use it, it is told once, there.
std::string WhereWritten(const std::string& aLine) {
  static const std::regex kPlace(R"([^\s:"]+\.[a-z]+:[0-9]+: )");
  std::string lInnermost = aLine;
  for (auto lMatch = std::sregex_iterator(aLine.begin(), aLine.end(), kPlace); lMatch != std::sregex_iterator();
       ++lMatch) {
    lInnermost = aLine.substr(lMatch->position());
  }
  return lInnermost;
}

int CheckContent() {
  Environment lEnvironment;
  lEnvironment.dataFolder = lEnvironment.contentFolder;
  const Runtime lRuntime(lEnvironment);
  Game::RegisterTypes();
  RunState<Interface::SoundCheck>().require = &AudioDatabase::RequireKey;

  // A mistake in a template shows again in every scene that uses it: each is printed once.
  std::set<std::string> lMistakes;
  Log::SetPrintedLevel(LogLevel::Warning, false);
  Log::OnLine().Add(Owner::Run(), [&](LogLevel aLevel, const std::string& aLine) {
    if (aLevel == LogLevel::Warning) fmt::print(stderr, "warning: {}\n", aLine);
    if (aLevel != LogLevel::Error) return;
    if (const std::string lMistake = WhereWritten(aLine); lMistakes.insert(lMistake).second) {
      fmt::print(stderr, "error: {}\n", lMistake);
    }
  });
  for (const std::string& lMistake : Types::DescribeMistakes()) Log::Error("{}", lMistake);
  Logged([] { CheckPack(*Assets::Base()); });
  const Json lManifest = ReadManifest();
  for (const std::string& lName : Files().List(Assets::BundlePath(""))) {
    if (!lName.ends_with(".json") && !lName.ends_with(".manifest")) Logged([&] { CheckBundle(lManifest, lName); });
  }
  if (!lMistakes.empty()) fmt::print(stderr, "The content has {} mistake(s).\n", lMistakes.size());
  return lMistakes.empty() ? 0 : 1;
}

}  // namespace
}  // namespace zyla

int main() { return zyla::CheckContent(); }
