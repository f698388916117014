/*
 * Stands in for an ad on the screen: the sandbox network's request opens the sheet, Update counts
 * the time down, and closing tells the network whether the countdown had run out.
 */
#include "shell/ads/SandboxAdSheet.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "services/ads/SandboxAdNetwork.h"

namespace zyla {

void SandboxAdSheet::Describe(Type<SandboxAdSheet> aType) {
  OpenCloseComponentBase::Describe(aType);
  aType.Field("countdown", &SandboxAdSheet::countdown)
      .Field("dial", &SandboxAdSheet::dial)
      .Field("seconds", &SandboxAdSheet::seconds);
}

void SandboxAdSheet::OnCreate() {
  OpenCloseComponentBase::OnCreate();
  SandboxAdNetwork::Current().OnSheetRequested.Add(this, [this] { Open(); });
}

void SandboxAdSheet::PrepareOpen() {
  OpenCloseComponentBase::PrepareOpen();
  HoldBackAction({this, [this] { Close(); }});
  secondsLeft = seconds;
  ShowTimeLeft();
}

void SandboxAdSheet::Update() {
  if (!IsOpen()) return;
  secondsLeft -= Time::RealDelta();
  secondsLeft > 0 ? ShowTimeLeft() : Close();
}

void SandboxAdSheet::PrepareClose() {
  OpenCloseComponentBase::PrepareClose();
  // At 0 seconds left the reward is earned, while the back action with 1.2 left passes false.
  SandboxAdNetwork::Current().Finish(secondsLeft <= 0);
}

void SandboxAdSheet::ShowTimeLeft() const {
  // Rounded up, so with 2.1 of 3 seconds left the text reads 3 and the dial stands at 0.7. The
  // divisor, seconds, must be above zero.
  countdown->SetText(std::to_string(static_cast<int>(std::ceil(secondsLeft))));
  dial->fillAmount = secondsLeft / seconds;
}

}  // namespace zyla
