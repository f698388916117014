// Mirrors the newest lines of the log into a label. It sits on the overlay's root, so it also hears what is logged
// while the console is closed.
#pragma once

#include <deque>

#include "engine/platform/Log.h"
#include "engine/scene/Component.h"

namespace zyla {

class ScrollView;
class Text;

class DebugLogger : public Component {
 public:
  static void Describe(Type<DebugLogger> aType);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void HandleLog(LogLevel aLevel, const std::string& aMessage);
  void CopyToClipboard();

  int maxLogCount = 500;
  Ref<Text> currentLog;
  Ref<ScrollView> scroller;
  std::deque<std::string> logQueue;
  bool rebuildLog = false;
};

}  // namespace zyla
