/*
 * Turns each log line into rich text, queues it and shows the queue in a label. HandleLog just
 * queues and raises rebuildLog, and Update joins the text, so a burst of lines costs one rebuild
 * in a frame.
 */
#include "devtools/console/DebugLogger.h"

#include "engine/Engine.h"
#include "engine/platform/Environment.h"
#include "engine/render/Text.h"
#include "engine/ui/ScrollView.h"

namespace zyla {

namespace {

std::string Entry(LogLevel aLevel, const std::string& aMessage) {
  if (aLevel == LogLevel::Error) return fmt::format("\n <color=red><b>[Error] : {}</b></color>", aMessage);
  if (aLevel == LogLevel::Warning) return fmt::format("\n <color=yellow>[Warning] : {}</color>", aMessage);
  return fmt::format("\n [Log] : {}", aMessage);
}

}  // namespace

void DebugLogger::Describe(Type<DebugLogger> aType) {
  aType.Field("maxLogCount", &DebugLogger::maxLogCount)
      .Field("currentLog", &DebugLogger::currentLog)
      .Field("scroller", &DebugLogger::scroller)
      .Action("CopyToClipboard", &DebugLogger::CopyToClipboard);
}

void DebugLogger::OnEnable() { Log::OnLine().Add(this, &DebugLogger::HandleLog); }

void DebugLogger::OnDisable() { Log::OnLine().Remove(this); }

void DebugLogger::HandleLog(LogLevel aLevel, const std::string& aMessage) {
  logQueue.push_back(Entry(aLevel, aMessage));
  // One line in, at most one out: with the default of 500, the 501st entry drops the oldest.
  if (std::ssize(logQueue) > maxLogCount) logQueue.pop_front();
  rebuildLog = true;
}

void DebugLogger::Update() {
  // A hidden label ends the test before the flag is lowered, so lines logged meanwhile appear once
  // it is active again.
  if (!currentLog->IsActive() || !std::exchange(rebuildLog, false)) return;
  currentLog->SetText(Join({logQueue.begin(), logQueue.end()}, ""));
  // The scroll position is left alone during a drag, so new lines do not pull the view away from
  // the reader.
  if (!scroller->IsDragging()) scroller->SetNormalizedPosition({0, 1});
}

void DebugLogger::CopyToClipboard() { Device::SetClipboard(currentLog->GetText()); }

}  // namespace zyla
