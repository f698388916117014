#pragma once

namespace zyla {

void RegisterAudioTypes();

}  // namespace zyla
