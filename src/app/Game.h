// What turns a bare Runtime into this game. The game's program, the playtest driver and the content check share it.
#pragma once

namespace zyla::Game {

// Every layer's components and data assets.
void RegisterTypes();

// Registers the types and asks for the boot scene, which loads with the next frame.
void Start();

}  // namespace zyla::Game
