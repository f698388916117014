// Lays the store's listings out as rows of cards: bucks packs three to a row, and bundles two.
#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "state/tuning/StorePayloads.h"

namespace zyla {

class AgeGateMenuController;
class Template;
class UIChatterboxRewardsPopup;

class StoreLayout : public DataAsset, public StoreLayoutData {
 public:
  static void Describe(Type<StoreLayout> aType);
  // Each shelf names a listing of the store's catalogue, once.
  void Validate() const override;
};

class StoreBuilder : public Component {
 public:
  static void Describe(Type<StoreBuilder> aType);

  void Build();
  // Removes the rows that Build made, and leaves the authored ones above them.
  void Clear();
  // The remote layout when there is one, and else the authored.
  const std::vector<ProductListing>& Products() const;

 private:
  struct CardKind {
    static void Describe(Type<CardKind> aType);

    Asset<Template> card;
    Asset<Template> row;
    int cardsInARow = 1;
  };

  void Start() override;
  const CardKind* KindOf(const std::string& aProductName) const;
  void AddCard(const std::string& aProductName, const CardKind& aKind);

  Ref<UIChatterboxRewardsPopup> rewardPopup;  // the scene's, unless authored
  Ref<AgeGateMenuController> ageGate;
  CardKind bucks;
  CardKind bundles;
  Ref<Object> storeContent;
  Asset<StoreLayout> defaultStoreLayoutData;
  bool buildAtStart = false;

  std::vector<Ref<Object>> rows;
  const CardKind* lastKind = nullptr;
};

}  // namespace zyla
