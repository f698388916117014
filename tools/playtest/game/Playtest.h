// The whole game under the Driver, in the boot scene at frame 0: what the playtest program and the journey tests play.
// Each layer brings its commands and busy checks in a file of its own in this folder.
#pragma once

#include "playtest/Driver.h"
#include "services/ServiceOptions.h"

namespace zyla {

struct PlaytestOptions {
  std::string data;  // the data folder
  std::string save;  // a JSON object: start from a prepared save with these keys changed
  Vec2Int size{1280, 720};
  std::optional<DateTime> now;
  int seed = 1;
  std::string device = "playtest";
  std::string appVersion = Environment().appVersion;
  std::shared_ptr<FileSystem> files;
  ServiceOptions services;
};

class Playtest : public Driver {
 public:
  explicit Playtest(const PlaytestOptions& aOptions);
};

}  // namespace zyla
