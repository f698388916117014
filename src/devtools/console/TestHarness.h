// Aids for trying things out in a scratch scene. The game itself uses none of them.
#pragma once

#include <span>

#include "engine/base/Math.h"
#include "foundation/Singleton.h"
#include "story/data/StoryEvents.h"
#include "story/flow/SequencePlayer.h"

namespace zyla {

class BoolValueSO;
class Sprite;
class UIDialogueHandler;

// Plays one dialogue in a dialogue popup, a line for each time the flag is raised.
class TestDialogue : public Component {
 public:
  static void Describe(Type<TestDialogue> aType);

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void HandleRequest(const bool& aIsRequested);

  Asset<DialogueSequenceEventDataSO> dialogueAsset;
  Asset<BoolValueSO> isNextDialogueLineRequested;
  Ref<UIDialogueHandler> dialogueDisplay;
  std::shared_ptr<SequencePlayer<LineData>> dialoguePlayer;
};

struct Finger {
  Vec2 position;
  Vec2 offset;
  bool held = false;
  int fingerID = 0;
};

// Only holds simulated touches and the cursors that would show them.
class TouchSimulator : public Singleton<TouchSimulator> {
 public:
  static void Describe(Type<TouchSimulator> aType);

  std::span<const Finger> Touches() const { return currentTouches; }
  int TouchCount() const { return static_cast<int>(currentTouches.size()); }

  std::vector<Finger> currentTouches;
  Asset<Sprite> cursorNormal, cursorHighlight, cursorHeld;
};

}  // namespace zyla
