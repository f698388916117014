/*
 * Runs a board whose reports only feed counters: popped tiles and modifiers that reach zero go to
 * the statistics, swaps and rests to plain numbers. Play clears them before it assembles the
 * level, so the figures belong to one level.
 */
#include "match3/board/BareBoard.h"

#include "engine/Engine.h"
#include "shell/audio/AudioManager.h"

namespace zyla {

void BareBoard::Describe(Type<BareBoard> aType) {
  aType.Field("board", &BareBoard::board).Field("catalogue", &BareBoard::catalogue).Field("sounds", &BareBoard::sounds);
}

void BareBoard::OnEnable() {
  if (const Ref<AudioManager> lAudio = AudioManager::Instance()) lAudio->cachedDatabase = sounds;
  board->Initialize(catalogue, &statistics,
                    {.tilePopped = {this, &BareBoard::Count},
                     .tileModifierAtZero = {this, &BareBoard::Count},
                     .gridModifierAtZero = {this, &BareBoard::Count},
                     .swapOccurred = {this, [this] { ++movesMade; }},
                     .equilibrium = {this, &BareBoard::OnEquilibrium}});
}

bool BareBoard::Play(Asset<Match3LevelData> aLevel) {
  statistics.Reset();
  movesMade = rests = 0;
  wasLost = false;
  return board->AssembleLevel(std::move(aLevel), {}, 0, true);
}

void BareBoard::OnEquilibrium(bool aForceGameOver) {
  ++rests;
  // Once set, this stays set through later rests until the next Play.
  wasLost |= aForceGameOver;
}

}  // namespace zyla
