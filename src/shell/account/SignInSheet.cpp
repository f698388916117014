/*
 * Builds its account buttons once, when created, and opens at the service's request. Every answer
 * is given in PrepareClose, where a pick and a dismissal meet.
 */
#include "shell/account/SignInSheet.h"

#include "engine/Engine.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "services/signin/GamesSignIn.h"

namespace zyla {

void SignInSheet::Describe(Type<SignInSheet> aType) {
  PopupMenuController::Describe(aType);
  aType.Field("list", &SignInSheet::list).Field("accountTemplate", &SignInSheet::accountTemplate);
}

void SignInSheet::OnCreate() {
  PopupMenuController::OnCreate();
  GamesSignIn::Current().OnSheetRequested.Add(this, [this] { Open(); });
  for (const std::string& lAccount : GamesSignIn::Accounts()) {
    const Ref<Object> lRow = accountTemplate->Instantiate(list);
    lRow->SetName(lAccount);
    lRow->GetInChildren<Text>(Search::IncludeInactive)->SetText(lAccount);
    lRow->Get<Button>()->onClick.Add(this, [this, lAccount] {
      // Set before closing, since PrepareClose tells a pick from a cancel by it.
      chosenAccount = lAccount;
      Close();
    });
  }
}

void SignInSheet::PrepareClose() {
  PopupMenuController::PrepareClose();
  GamesSignIn& lService = GamesSignIn::Current();
  // The choice is emptied as it is handed over, or dismissing the sheet next time would choose it
  // again.
  chosenAccount.empty() ? lService.Cancel() : lService.Choose(std::exchange(chosenAccount, {}));
}

}  // namespace zyla
