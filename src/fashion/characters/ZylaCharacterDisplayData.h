// Ties a character to its template and to the container that holds its one copy, which is built at first use. Showing
// and hiding the character moves the container:
//
//   <item characterId="Quenna" container="Quenna Container" template="characters/Quenna"/>
#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "fashion/characters/IMannequin.h"

namespace zyla {

class Template;

class ZylaCharacterDisplayData {
 public:
  static void Describe(Type<ZylaCharacterDisplayData> aType);

  bool IsInitialized() const { return static_cast<bool>(templateInstance); }
  const Ref<Object>& TemplateInstance() const { return templateInstance; }
  const Ref<IMannequin>& Mannequin() const { return mannequin; }

  void Initialize();
  // A rig also reloads its looks and outfit.
  void SetDisplay(const Ref<Object>& aDisplayContainer);
  void RemoveDisplay(const Ref<Object>& aInactiveContainer) const;

  ZylaCharacter::ID characterId = ZylaCharacter::ID::None;
  Ref<Object> container;
  Asset<Template> characterTemplate;  // "template" in content

 private:
  Ref<Object> templateInstance;
  Ref<IMannequin> mannequin;
};

}  // namespace zyla
