// The settings: the sound and notification switches, the account, and links out of the game. The switches live in the
// game state, and the popup only shows and flips them. A child sees the first tab alone, without the sign-in button.
#pragma once

#include <vector>

#include "shell/panels/PopupMenuController.h"
#include "shell/settings/WebLinks.h"

namespace zyla {

class Image;
class MenuTranslator;
class PlayFabGoogleController;
class Text;
struct PlayerProfile;

// Mutes or unmutes the two audio channels as the game state says.
void ApplySoundSwitches();

class SettingsTabUI : public Component {
 public:
  static void Describe(Type<SettingsTabUI> aType);

  void Select() { Show(true); }
  void Deselect() { Show(false); }

 private:
  void Show(bool aSelected);

  Ref<Object> backgroundHighlight;
  Ref<Object> highlightText;
  Ref<Object> defaultText;
  Ref<Object> content;
  std::vector<Ref<Object>> subContent;  // hidden whenever the tab changes; its own buttons show them
};

class SettingsPopupController : public PopupMenuController {
 public:
  static void Describe(Type<SettingsPopupController> aType);

  void ClosePopup() { Close({}, {}, true); }

 private:
  void OnCreate() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void PrepareOpen() override;

  void OnOpenSettingsTab();
  void OnOpenSocialTab() { SelectTab(*socialTab); }
  void OnOpenMoreGamesTab() { SelectTab(*moreGamesTab); }
  void SelectTab(SettingsTabUI& aTab);

  void ToggleSFX();
  void ToggleMusic();
  void ToggleNotifications();
  void Flip(bool PlayerProfile::* aSwitch);
  void SetSoundSettings();
  void UpdatePlayerIdText();

  template <std::string WebLinks::* kPage>
  void OpenPage() const {
    WebLinks::Open(kPage);
  }

  Ref<SettingsTabUI> settingsTab;
  Ref<SettingsTabUI> socialTab;
  Ref<SettingsTabUI> moreGamesTab;
  Ref<Image> sfxToggleImage;
  Ref<Image> musicToggleImage;
  Ref<Image> notificationToggleImage;
  Ref<Object> appleSignInButton;  // the other store's, never shown here
  Ref<PlayFabGoogleController> googleSignInButton;
  Ref<Text> playfabIDText;
  Ref<MenuTranslator> menuTranslator;
};

}  // namespace zyla
