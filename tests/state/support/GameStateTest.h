// A fixture with a running game state: a new player in a data folder of their own, signed in to the embedded backend,
// at noon on 4 January 2027. No tuning payload has arrived. A higher layer registers its types in OnLaunch:
//
//   class ClosetTest : public GameStateTest {
//     void OnLaunch() override { RegisterFashionTypes(); }
//   };
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "playtest/Driver.h"
#include "state/PersistentGameData.h"
#include "state/support/FlakyDisk.h"
#include "support/TempFolder.h"

namespace zyla {

// Counts the raises of an event for as long as it exists.
struct EventCounter : Owner {
  template <class... Args>
  explicit EventCounter(Event<Args...>& aEvent) {
    aEvent.Add(this, [this] { ++count; });
  }

  mutable int count = 0;
};

class GameStateTest : public testing::Test {
 protected:
  void SetUp() override { Start(); }
  void TearDown() override { Stop(); }

  // In every run, once the game state and the tuning exist and before the save is read.
  virtual void OnLaunch() {}

  Driver& Game() { return *driver; }
  static PersistentGameData& State() { return *PersistentGameData::Instance(); }
  static DateTime Now();

  // Launch only creates the managers. Start goes on to sign in and load the save as the boot does, and steps no frame
  // after that.
  void Launch();
  void Start();
  void Stop();
  void Restart(double aSecondsAway = 0);
  // Restarts from a save with just these keys, and no cloud copy.
  void StartWithSave(const std::string& aJson);

  // Lasts through restarts.
  void SetOnline(bool aOnline);
  // As if that key of the remote configuration had arrived. aJson is the one record in its payload.
  static void Tune(std::string_view aKey, const std::string& aJson);

  std::string CloudText();
  void SetCloudText(const std::string& aText);

  TempFolder folder;
  std::shared_ptr<FlakyDisk> disk = std::make_shared<FlakyDisk>();
  Vec2Int screenSize{1280, 720};

 private:
  void SignIn();

  std::optional<Driver> driver;
  DateTime deviceTime = *DateTime::From(2027, 1, 4, 12);
  bool online = true;
};

}  // namespace zyla
