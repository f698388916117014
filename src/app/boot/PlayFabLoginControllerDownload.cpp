// The boot screen's optional download: measuring it, running it, and what goes wrong on the way.
#include <cmath>

#include "app/boot/PlayFabLoginController.h"
#include "engine/Engine.h"
#include "engine/render/Canvas.h"
#include "engine/render/Text.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TranslatableText.h"
#include "foundation/utilities/Utilities.h"
#include "shell/localization/MenuTranslator.h"

namespace zyla {

// Works in whole hundredths of the unit, rounded to the nearest, so that rounding can carry into
// the whole part. 2000 bytes give (200000 + 512) / 1024 = 195, written "1.95 Kb", and 2047 bytes
// give 200, written "2.00 Kb". Plain bytes get two decimals as well: 500 becomes "500.00 Bytes".
std::string DownloadSizeText(int64_t aBytes) {
  constexpr int64_t kKilo = 1024;
  const auto lIn = [&](int64_t aUnit, const char* aName) {
    const int64_t lHundredths = (aBytes * 100 + aUnit / 2) / aUnit;
    return fmt::format("{}.{:02} {}", Utilities::GetNumberString(static_cast<int>(lHundredths / 100)),
                       lHundredths % 100, aName);
  };
  if (aBytes > kKilo * kKilo) return lIn(kKilo * kKilo, "Mb");
  return aBytes > kKilo ? lIn(kKilo, "Kb") : lIn(1, "Bytes");
}

// The first of two steps. It only finds out how much there is to fetch; the bundles themselves
// wait for BeginAssetBundleUpdate, a separate action.
void PlayFabLoginController::GetHashFile() {
  ShowOnly(fetchingDownloadSizeCanvas);
  StartRoutine(AssetBundleManager::Instance()->GetHashFile({this, &PlayFabLoginController::HashDownloadPercentage}));
}

void PlayFabLoginController::HashDownloadPercentage(UpdateResults aResult, const std::string& aFile,
                                                    const std::string& aMessage, float /*aShare*/) {
  // Everything but success goes to ShowAnyFailure, which ignores results it does not list. A
  // report of progress therefore leaves the fetching notice in place.
  if (aResult != UpdateResults::HashFileSuccess) return ShowAnyFailure(aResult, aFile, aMessage);
  downloadSizeText->SetText(downloadMenuTranslator->GetAltText("DownloadSize") + " " +
                            DownloadSizeText(AssetBundleManager::Instance()->GetDownloadBytes()));
  ShowOnly(startDownloadCanvas);
}

void PlayFabLoginController::BeginAssetBundleUpdate() {
  ShowOnly(updateProgressCanvas);
  // Sets the title, bar, icons and button to their running state before the first report arrives,
  // so nothing of an earlier finished run stays visible.
  ShowProgress(downloadMenuTranslator->GetAltText("ProgressStarting"), 0, false);
  StartRoutine(AssetBundleManager::Instance()->UpdateAssetBundles(
      {this, &PlayFabLoginController::AssetBundleDownloadingProgress}));
}

void PlayFabLoginController::AssetBundleDownloadingProgress(UpdateResults aResult, const std::string& aFile,
                                                            const std::string& aMessage, float aShare) {
  // Called repeatedly during one update. aShare is a fraction, so 0.456 is written as 46% while
  // the bar gets the unrounded value. The last two stages pass a full bar themselves and do not
  // rely on the reported share.
  switch (aResult) {
    case UpdateResults::InProgress:
      return ShowProgress(fmt::format("{} {}: {}%", downloadMenuTranslator->GetAltText("ProgressDownloading"), aFile,
                                      std::lrint(aShare * 100)),
                          aShare, false);
    case UpdateResults::Finishing:
      return ShowProgress(downloadMenuTranslator->GetAltText("ProgressFinishing"), 1, false);
    case UpdateResults::Success:
      return ShowProgress(downloadMenuTranslator->GetAltText("ProgressComplete"), 1, true);
    default:
      return ShowAnyFailure(aResult, aFile, aMessage);
  }
}

// Done, the notice says so in its title and its icon, over a bar that is full at once.
void PlayFabLoginController::ShowProgress(const std::string& aText, float aShare, bool aIsDone) {
  // The key is stored in the label as well as looked up, which keeps textId in step with the text
  // on screen.
  progressTitle->textId = aIsDone ? "ProgressDoneTitle" : "ProgressDownloading";
  progressTitle->Fill(downloadMenuTranslator->GetAltText(progressTitle->textId));
  progressText->SetText(aText);
  aIsDone ? progressBar->SetValueAtOnce(aShare) : progressBar->SetValue(aShare);
  // These three change together: one of the two icons is visible at a time, and the player can
  // continue only once the download is done.
  progressIcon->SetActive(!aIsDone);
  progressDoneIcon->SetActive(aIsDone);
  downloadContinueButton->SetActive(aIsDone);
}

// Logs the failure and swaps the progress notice for the one that fits. A result matches at most
// one line, and one that matches none changes nothing. An HTTP failure of file "a" with the
// message "timeout" is logged as "Http error: a: timeout"; the last case puts its message on a
// line of its own.
void PlayFabLoginController::ShowAnyFailure(UpdateResults aResult, const std::string& aFile,
                                            const std::string& aMessage) {
  const auto lFail = [&](const Ref<Canvas>& aCanvas, const char* aPrefix, const char* aSeparator = ": ") {
    Log::Error("{}{}{}{}", aPrefix, aFile, aSeparator, aMessage);
    ShowOnly(aCanvas);
  };
  if (aResult == UpdateResults::FailedHttpError) lFail(httpErrorCanvas, "Http error: ");
  if (aResult == UpdateResults::FailedNetworkError) lFail(networkErrorCanvas, "Network error: ");
  if (aResult == UpdateResults::FailedPlayFabError) lFail(playFabErrorCanvas, "PlayFab error: ");
  if (aResult == UpdateResults::IncorrectDownload) lFail(incorrectDownloadCanvas, "PlayFab error: ");
  if (aResult == UpdateResults::IOException) lFail(outOfMemoryCanvas, "IOException occurred on file ", "\n");
}

}  // namespace zyla
