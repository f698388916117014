// Builds every scene, template, animator and data asset of the packed content with the game's own types, and prints
// each mistake with its file and line. Words that the player reads must come from a translation file, not be written
// out in a scene or template. A bundle is checked with no other bundle mounted, since it must be
// self-contained.
#include <fmt/core.h>

#include <set>

#include "app/Game.h"
#include "engine/Engine.h"
#include "engine/Runtime.h"
#include "engine/data/XmlFields.h"
#include "engine/platform/FileSystem.h"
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
  ValidateObjects(lRoots, aPack.shared_from_this());
}

// A template that says partial="true" names things that only its users supply, and is checked where it is used.
void CheckTemplate(Pack& aPack, const std::string& aName) {
  if (aPack.Xml(Template::kFolder, aName).AttributeOr("partial") == "true") return;
  if (const auto lTemplate = aPack.Find<Template>(aName)) lTemplate->Validate();
}

void CheckAnimator(Pack& aPack, const std::string& aName) { aPack.Find<AnimatorController>(aName); }

void CheckData(Pack& aPack, const std::string& aName) {
  try {
    if (const auto lAsset = aPack.Find<DataAsset>(aName)) lAsset->Validate();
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

void CheckBundle(const std::string& aPath) {
  std::string lError;
  const std::shared_ptr<Pack> lBundle = Pack::Open(aPath, &lError);
  lBundle ? CheckPack(*lBundle) : Log::Error("{}: {}", aPath, lError);
}

int CheckContent() {
  Environment lEnvironment;
  lEnvironment.dataFolder = lEnvironment.contentFolder;
  const Runtime lRuntime(lEnvironment);
  Game::RegisterTypes();
  RunState<Interface::SoundCheck>().require = &AudioDatabase::RequireKey;

  std::set<std::string> lMistakes;
  Log::OnLine().Add(Owner::Run(), [&](LogLevel aLevel, const std::string& aLine) {
    if (aLevel == LogLevel::Error) lMistakes.insert(aLine);
  });
  Logged([] { CheckPack(*Assets::Base()); });
  for (const std::string& lName : Files().List(Assets::BundlePath(""))) {
    if (!lName.ends_with(".json") && !lName.ends_with(".manifest")) CheckBundle(Assets::BundlePath(lName));
  }
  if (!lMistakes.empty()) fmt::print(stderr, "The content has {} mistake(s).\n", lMistakes.size());
  return lMistakes.empty() ? 0 : 1;
}

}  // namespace
}  // namespace zyla

int main() { return zyla::CheckContent(); }
