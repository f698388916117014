// The one popup that answers a backend that can't be reached. Its button checks the connection, and a good check closes
// it and reloads the scene. A player who never got signed in may instead close it and play offline.
#pragma once

#include <optional>
#include <string>

#include "foundation/Singleton.h"
#include "shell/panels/OpenCloseComponentBase.h"

namespace zyla {

class MenuTranslator;
class Text;

class UIConnectionErrorPopup : public OpenCloseComponentBase {
 public:
  static void Describe(Type<UIConnectionErrorPopup> aType);

  // Starts listening for connection errors.
  void Initialize();
  bool IsConnectionCheckInProgress() const { return connectionCheckRoutine.IsRunning(); }

 private:
  void PrepareOpen() override;
  void FinalizeClose() override;

  void ConnectionErrorPopup_HandleConnectionError();
  void HandleButtonClicked();
  void PlayOffline();
  Routine CheckConnection();
  Routine ShowDotsUntilAnswered();

  Ref<Text> buttonText;
  Ref<Object> offlineButton;
  Ref<MenuTranslator> menuTranslator;
  float minConnectionCheckTime = 1;
  int minProgressDisplayDots = 3;
  int maxProgressDisplayDots = 6;
  float timeBetweenProgressDots = 0.25F;
  float closeDelayOnSuccess = 1.0F / 3;
  float retryDelayOnFailed = 1;
  // The button's words, in the language in force when the popup opened.
  std::string retryButtonString;
  std::string successButtonString;
  std::string failedButtonString;
  std::optional<bool> checkSucceeded;
  RoutineHandle connectionCheckRoutine;
};

// Keeps the popup across scenes.
class ConnectionErrorMonitor : public Singleton<ConnectionErrorMonitor> {
 public:
  static void Describe(Type<ConnectionErrorMonitor> aType);

 private:
  void OnCreate() override;

  Ref<UIConnectionErrorPopup> errorPopup;
};

}  // namespace zyla
