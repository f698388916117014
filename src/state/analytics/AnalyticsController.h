// The two managers with which the boot starts attribution and analytics, once the player has consented.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/Singleton.h"

namespace zyla {

class IEventLogger;

class AnalyticsController : public Singleton<AnalyticsController> {
 public:
  static void Describe(Type<AnalyticsController> aType);

  // Attaches the log, the backend and attribution, in that order.
  void Initialize();

 private:
  bool logDevEvents = false;
  std::vector<std::shared_ptr<IEventLogger>> loggers;
};

class SingularSDKInitializer : public Singleton<SingularSDKInitializer> {
 public:
  void Initialize(bool aIsKid, const std::string& aUserId) const;
};

}  // namespace zyla
