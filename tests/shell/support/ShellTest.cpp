/*
 * Starts the shell's managers when a run launches, and gives tests short ways to make objects,
 * wait for routines and look at sounds and the log. OnLaunch has to come first: the managers'
 * template supplies the instances that its later steps use, and Await and Playing go through the
 * same AudioManager. The lines its log listener gathers are what CountLogged searches.
 */
#include "shell/support/ShellTest.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "shell/ShellTypes.h"
#include "shell/ads/AdManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/bundles/AssetBundleManager.h"
#include "shell/loading/LoadingController.h"
#include "shell/panels/OpenCloseComponentBase.h"

namespace zyla {

void ShellTest::OnLaunch() {
  // The log outlives runs, and a restart must not hear each line twice.
  Log::OnLine().Remove(Me());
  // Nothing empties the list, so a count taken after a restart includes the lines of earlier runs.
  Log::OnLine().Add(Me(), [this](LogLevel, const std::string& aLine) { lines.push_back(aLine); });
  RegisterShellTypes();
  Assets::Load<Template>("shell/Managers")->Instantiate();
  AudioManager::Instance()->cachedDatabase = Assets::Load<AudioDatabase>("sounds/Location");
  AdManager::Instance()->Initialize();
  Await(AssetBundleManager::Instance()->InitializeDefaultAssetBundles({}));
  Game().AddBusyCheck("loading", LoadingController::IsInTheWay);
  Game().AddBusyCheck("a panel is moving", OpenCloseComponentBase::IsAnyTransitioning);
}

Ref<Object> ShellTest::Make(std::string_view aXml, const Ref<Object>& aParent) {
  const Ref<Object> lObject = Template::Parse(aXml)->Instantiate(aParent);
  // An instance named "Hat(Clone)" becomes "Hat", the name its text gave it.
  lObject->SetName(ReplaceAll(lObject->Name(), "(Clone)", ""));
  return lObject;
}

void ShellTest::Await(Routine aRoutine) {
  const RoutineHandle lRoutine = AudioManager::Instance()->StartRoutine(std::move(aRoutine));
  // On a timeout the assertion leaves just this function, and the test that called it goes on.
  ASSERT_TRUE(Game().WaitUntil([&] { return !lRoutine.IsRunning(); }));
}

std::vector<std::string> ShellTest::Playing(const std::string& aChannel) {
  std::vector<std::string> lClips;
  for (const AudioManager::SourceData& lSource : AudioManager::Instance()->Channels()[aChannel].sources) {
    if (lSource.source->IsPlaying()) lClips.push_back(lSource.source->Clip()->Name());
  }
  return lClips;
}

int ShellTest::CountLogged(std::string_view aPart) const {
  return static_cast<int>(std::ranges::count_if(lines, [&](const std::string& a) { return Contains(a, aPart); }));
}

}  // namespace zyla
