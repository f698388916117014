/*
 * Loads the authored addresses and hands the chosen one to the device. Callers name a page by
 * pointer to member, as in &WebLinks::storePage, and so never handle the address itself; a new
 * page needs a member and its Field line.
 */
#include "shell/settings/WebLinks.h"

#include "engine/Engine.h"
#include "engine/platform/Environment.h"

namespace zyla {

void WebLinks::Describe(Type<WebLinks> aType) {
  aType.Field("storePage", &WebLinks::storePage)
      .Field("support", &WebLinks::support)
      .Field("supportMail", &WebLinks::supportMail)
      .Field("termsOfUse", &WebLinks::termsOfUse)
      .Field("privacyPolicy", &WebLinks::privacyPolicy)
      .Field("facebook", &WebLinks::facebook)
      .Field("twitter", &WebLinks::twitter)
      .Field("instagram", &WebLinks::instagram)
      .Field("quibStorePage", &WebLinks::quibStorePage);
}

Asset<WebLinks> WebLinks::Load() { return Assets::Load<WebLinks>("WebLinks"); }

void WebLinks::Open(std::string WebLinks::* aPage) { Device::OpenUrl((*Load()).*aPage); }

}  // namespace zyla
