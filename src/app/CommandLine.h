// The options that the game's program and its tools have in common. Heavy: include it from a main only.
#pragma once

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <cstdio>

#include "engine/base/Math.h"
#include "services/ServiceOptions.h"

namespace zyla {

inline void AddSizeOption(CLI::App& aProgram, Vec2Int& aSize) {
  const auto lRead = [&aSize](const std::string& aText) {
    constexpr int kLargest = 8192;
    char lExtra = 0;
    const bool lIsRead = std::sscanf(aText.c_str(), "%5dx%5d%c", &aSize.x, &aSize.y, &lExtra) == 2;
    if (!lIsRead || std::min(aSize.x, aSize.y) < 1 || std::max(aSize.x, aSize.y) > kLargest) {
      throw CLI::ValidationError("--size", "expected a size such as 1280x720");
    }
  };
  aProgram.add_option_function<std::string>("--size", lRead, "The screen's size in pixels")->type_name("WxH");
}

inline void AddServiceOptions(CLI::App& aProgram, ServiceOptions& aOptions) {
  aProgram.add_option("--profile", aOptions.profile, "The configuration profile: default or classic")
      ->type_name("NAME");
  aProgram.add_flag("--dev", aOptions.development, "Use the development title");
}

}  // namespace zyla
