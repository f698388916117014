// The log. Lines go to standard error and to whoever listens. A normal run writes no error.
#pragma once

#include <fmt/core.h>

#include <string>

#include "engine/base/Enum.h"
#include "engine/base/Event.h"

namespace zyla {

NAMED_ENUM(LogLevel, Info, Warning, Error);

namespace Log {

void Write(LogLevel aLevel, const std::string& aLine);

// Not raised for lines that its own listeners write.
Event<LogLevel, const std::string&>& OnLine();

// Lines below this level still raise OnLine but are not printed; with aPrinted false none is.
void SetPrintedLevel(LogLevel aLevel, bool aPrinted = true);

template <class... Args>
void Info(fmt::format_string<Args...> aFormat, Args&&... aArgs) {
  Write(LogLevel::Info, fmt::vformat(aFormat, fmt::make_format_args(aArgs...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> aFormat, Args&&... aArgs) {
  Write(LogLevel::Warning, fmt::vformat(aFormat, fmt::make_format_args(aArgs...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> aFormat, Args&&... aArgs) {
  Write(LogLevel::Error, fmt::vformat(aFormat, fmt::make_format_args(aArgs...)));
}

}  // namespace Log
}  // namespace zyla
