#pragma once

namespace zyla {

// The components of the template "story/Interface".
void RegisterStoryScreenTypes();

}  // namespace zyla
