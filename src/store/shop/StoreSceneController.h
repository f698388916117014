// Runs the scene "Store". With the login streak as the daily reward, the player's offers have a tab of their own;
// otherwise they lie above the products, under the store's daily gift.
#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

namespace zyla {

class AgeGateMenuController;
class Animator;
class AudioDatabase;
class Button;
class StoreBuilder;
class Template;
class Text;

class StoreSceneController : public Component {
 public:
  NESTED_ENUM(StoreSectionState, STORE, SPECIAL_OFFERS);

  static void Describe(Type<StoreSceneController> aType);

  void RefreshSpecialOffers();
  void ToggleStoreSection() { MoveTo(StoreSectionState::STORE, "Move L"); }
  void ToggleSpecialOfferSection() { MoveTo(StoreSectionState::SPECIAL_OFFERS, "Move R"); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Start() override;

  void ApplyLayout() const;
  void GuardEntrance();
  void AddSection(const std::string& aOfferId);
  void MoveTo(StoreSectionState aState, const char* aTrigger);
  Ref<Object> SpecialOfferContent() const;

  Asset<AudioDatabase> audioDatabase;
  Ref<Text> bucksText;
  Ref<Animator> anim;
  Ref<Button> closeStoreButton;
  Ref<Object> specialOfferSection;
  Ref<Object> specialOfferContent;
  Ref<Object> noOffersNotice;
  Ref<Object> mergedSpecialOfferContent;
  Ref<Object> mergedSpecialOfferScrollView;
  Asset<Template> offerSectionTemplate;
  Ref<AgeGateMenuController> ageGate;
  Ref<Object> dailyLoginButton;
  Ref<Object> storeTabs;
  Ref<StoreBuilder> storeBuilder;

  std::vector<Ref<Object>> specialOffers;
  StoreSectionState state = StoreSectionState::STORE;
};

}  // namespace zyla
