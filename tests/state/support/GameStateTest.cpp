/*
 * Starts, stops and restarts the game around one data folder and one disk, so that what one run
 * saves is there for the next. Start runs Launch, then SignIn, then the loading of the local save
 * and of the cloud copy. Stop keeps the device's time for the next Launch, and Restart moves that
 * time on in between.
 */
#include "state/support/GameStateTest.h"

#include "engine/Engine.h"
#include "foundation/FoundationTypes.h"
#include "services/ServiceOptions.h"
#include "state/StateTypes.h"
#include "state/backend/PlayFabLogin.h"
#include "state/tuning/ABTestContoller.h"

namespace zyla {

DateTime GameStateTest::Now() { return PlayFabManager::ServerTime(); }

void GameStateTest::Launch() {
  driver.emplace(
      Environment{.dataFolder = folder.Path(), .screenSize = screenSize, .files = disk, .simulatedNow = deviceTime});
  Log::SetPrintedLevel(LogLevel::Warning);
  SetOnline(online);
  RegisterFoundationTypes();
  RegisterStateTypes();
  Assets::Load<Template>("state/GameState")->Instantiate();
  Template::Parse(R"(<Object name="Tuning"><ABTestContoller/></Object>)")->Instantiate();
  OnLaunch();
}

void GameStateTest::Start() {
  Launch();
  SignIn();
  State().SetLocalSave();
  State().LoadLocalSave();
  State().SetCloudSave();
}

void GameStateTest::SignIn() {
  bool lAnswered = false;
  PlayFabLoginWithAndroid lLogin;
  // Either callback ends the wait, so it is an answer that is waited for, not a successful one.
  lLogin.LoginToPlayFab({&lLogin, [&] { lAnswered = true; }}, {&lLogin, [&] { lAnswered = true; }});
  ASSERT_TRUE(Game().WaitUntil([&] { return lAnswered; }));
}

void GameStateTest::Stop() {
  // Without a driver the kept time stands, so TearDown may follow a test's own Stop.
  if (driver) deviceTime = Device::UtcNow();
  driver.reset();
}

void GameStateTest::Restart(double aSecondsAway) {
  Stop();
  deviceTime = deviceTime.AddSeconds(aSecondsAway);
  Start();
}

void GameStateTest::StartWithSave(const std::string& aJson) {
  Game().Frames(1);
  SetCloudText("");
  Stop();
  // Written once the old run is gone, so that nothing it saves can replace this text.
  folder.Write(PersistentGameData::FILE_NAME, aJson);
  Start();
}

void GameStateTest::SetOnline(bool aOnline) {
  online = aOnline;
  ServiceOptions::Current().offline = !aOnline;
}

void GameStateTest::Tune(std::string_view aKey, const std::string& aJson) {
  ASSERT_TRUE(ABTestContoller::Instance()->Apply(aKey, R"({"payload":[)" + aJson + "]}")) << aKey;
}

std::string GameStateTest::CloudText() {
  const Owner lAsker;
  std::optional<BackendData> lData;
  PlayFabManager::GetUserData(PlayFabManager::SAVE_KEY, "",
                              {&lAsker, [&](const BackendData& aData) { lData = aData; }});
  return Game().WaitUntil([&] { return lData.has_value(); }, 1) ? (*lData)[PlayFabManager::SAVE_KEY] : "";
}

void GameStateTest::SetCloudText(const std::string& aText) {
  PlayFabManager::SetUserData(PlayFabManager::SAVE_KEY, aText);
  Game().Frames(2);
}

}  // namespace zyla
