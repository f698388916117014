// The addresses that the game opens outside itself, authored in data/WebLinks.xml.
#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace zyla {

class WebLinks : public DataAsset {
 public:
  static void Describe(Type<WebLinks> aType);

  static Asset<WebLinks> Load();
  static void Open(std::string WebLinks::* aPage);

  std::string storePage;
  std::string support;
  std::string supportMail;
  std::string termsOfUse;
  std::string privacyPolicy;
  std::string facebook;
  std::string twitter;
  std::string instagram;
  std::string quibStorePage;
};

}  // namespace zyla
