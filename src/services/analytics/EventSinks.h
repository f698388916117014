// The analytics and attribution services. Nothing leaves the machine: each appends a line of JSON for every event to a
// file in the data folder, and drops what it is given until it has been switched on.
#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/Json.h"

namespace zyla {

// A full file replaces the one before it, "<name>.old", so the two never hold much more than twice the limit.
class EventFile {
 public:
  static constexpr int64_t kMaxBytes = int64_t{256} * 1024;

  explicit EventFile(std::string aName) : name(std::move(aName)) {}
  void Append(const std::string& aEvent, const Json& aValues);

 private:
  bool Write(const std::string& aLine) const;

  std::string name;
  bool isFailing = false;
};

class RemoteAnalytics {
 public:
  static RemoteAnalytics& Current();

  void SetCollectionEnabled(bool aEnabled) { isEnabled = aEnabled; }
  void LogEvent(const std::string& aName, const Json& aParameters);

 private:
  EventFile file{"analytics.jsonl"};
  bool isEnabled = false;
};

class Attribution {
 public:
  struct Settings {
    std::string customUserId;
    bool limitDataSharing = false;
    bool trackingUnder13 = false;
    bool trackingOptIn = false;
  };

  static Attribution& Current();

  void Start(const Settings& aSettings);
  void LogEvent(const std::string& aName, const Json& aValues);

 private:
  EventFile file{"attribution.jsonl"};
  bool isStarted = false;
};

}  // namespace zyla
