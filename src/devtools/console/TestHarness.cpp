/*
 * Drives one dialogue through a sequence player and a dialogue popup. Start builds the player, the
 * player's callbacks open, fill and close the popup, and each raising of the shared flag moves it
 * on a line. TouchSimulator has only its cursors described here.
 */
#include "devtools/console/TestHarness.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "foundation/values/ValueAssets.h"
#include "story/dialogue/UIDialogueHandler.h"

namespace zyla {

void TestDialogue::Describe(Type<TestDialogue> aType) {
  aType.Field("dialogueAsset", &TestDialogue::dialogueAsset)
      .Field("isNextDialogueLineRequested", &TestDialogue::isNextDialogueLineRequested)
      .Field("dialogueDisplay", &TestDialogue::dialogueDisplay);
}

void TestDialogue::Start() {
  dialoguePlayer = std::make_shared<SequencePlayer<LineData>>(dialogueAsset->lines);
  // The callbacks are set before Play below, so that the popup can open and show the first line.
  dialoguePlayer->onSequenceStart = {this, [this] {
                                       Log::Info("Opening dialogue display...");
                                       dialogueDisplay->Open();
                                     }};
  dialoguePlayer->onSequenceComplete = {this, [this] {
                                          Log::Info("Closing dialogue display");
                                          dialogueDisplay->Close();
                                        }};
  dialoguePlayer->onElementStart = {
      this, [this](const LineData& aLine) { dialogueDisplay->UpdateDisplay(dialogueAsset, aLine); }};
  dialoguePlayer->Play();
}

void TestDialogue::OnEnable() {
  // Until Start has made the player there is nothing to play, and Start plays it itself. Later
  // enables play it from here, after OnDisable has stopped it.
  if (dialoguePlayer) dialoguePlayer->Play();
  isNextDialogueLineRequested->OnValueChanged().Add(this, &TestDialogue::HandleRequest);
}

void TestDialogue::OnDisable() {
  if (dialoguePlayer) dialoguePlayer->Stop(CompleteHandlerType::None);
  isNextDialogueLineRequested->OnValueChanged().Remove(this);
}

void TestDialogue::HandleRequest(const bool& aIsRequested) {
  // Lowering the flag at the end is a change of value too, and this test keeps that change from
  // playing another line.
  if (!aIsRequested || !dialoguePlayer) return;
  Log::Info("Playing next dialogue line...");
  dialoguePlayer->Next();
  // Lowered so that the next request is a change again.
  isNextDialogueLineRequested->SetValue(false);
}

void TouchSimulator::Describe(Type<TouchSimulator> aType) {
  aType.Field("cursorNormal", &TouchSimulator::cursorNormal)
      .Field("cursorHighlight", &TouchSimulator::cursorHighlight)
      .Field("cursorHeld", &TouchSimulator::cursorHeld);
}

}  // namespace zyla
