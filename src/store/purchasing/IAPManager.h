// Owns the catalogue of products and offers, to which it adds the remote ones, and is the door to every purchase made
// with real money. The catalogue is authored in the template "store/Catalogue" and does not change after Initialize, so
// pointers into it stay good. To buy something and hear how it went, use a PurchaseRequest.
#pragma once

#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "shell/rewards/ProductSpriteData.h"
#include "store/purchasing/Catalogue.h"
#include "store/purchasing/IAPHandler.h"

namespace zyla {

// What the manager tells of a completed purchase.
using InAppPurchaseEvent = Event<const Purchase&>;

class IAPManager : public Singleton<IAPManager>, public IPurchaseList {
 public:
  static constexpr const char* kCatalogue = "store/Catalogue";

  static void Describe(Type<IAPManager> aType);
  // False without a manager, too. Until then an unknown offer may just not have arrived yet.
  static bool IsCatalogueBuilt() { return Instance() && Instance()->isBuilt; }

  // Once, when the remote payloads are there.
  void Initialize();
  bool AttachABData(const ABPurchaseData& aProduct) override;

  // Ends in OnPurchaseComplete or OnPurchaseFailed. Ignored while another purchase is under way. A purchase that an
  // offer's screen makes names the offer, whose items then come with it, however the purchase reaches the game.
  void PurchaseProduct(const std::string& aClientProductId, const std::string& aOfferId = {});

  // Each is null for what is not there.
  const PurchaseInfo* FindListing(const std::string& aProductName) const;
  const PurchaseInfo* FindListingByClientId(const std::string& aClientProductId) const;
  const InAppPurchaseData* FindDefinition(const std::string& aStoreId) const;
  const InAppPurchaseData* FindDefinition(const PurchaseInfo& aListing) {
    return FindDefinition(ServerProductId(aListing));
  }
  const SpecialOffer* FindOffer(const std::string& aOfferId) const { return specialOffersById.Find(aOfferId); }
  const ProductSpriteData* FindPicture(const std::string& aContentName) const;
  static const StoreProduct* GetProduct(const std::string& aStoreId) {
    return Purchasing::Current().Products().Find(aStoreId);
  }

  const std::vector<PurchaseInfo>& PurchaseIds() const { return purchaseIds; }
  const OrderedMap<std::string, SpecialOffer>& SpecialOffersById() const { return specialOffersById; }

  // The highest remote group that lists something the player has bought.
  int GetPriceSegment();
  std::string ServerProductId(const PurchaseInfo& aListing) { return aListing.ServerProductId(GetPriceSegment()); }
  // Empty while the service has no price for it.
  std::string GetLocalizedPrice(const std::string& aClientProductId);

  InAppPurchaseEvent OnPurchaseComplete;
  Event<> OnPurchaseFailed;
  // The service has started or a purchase was saved: prices, rewards and double cash may differ now.
  Event<> OnPricesChanged;

  void Validate() const override;

 private:
  friend class IAPHandler;

  void OnCreate() override;
  void OnBankPurchase();
  void RefreshPrices();
  std::vector<Ref<InAppPurchaseData>> AuthoredDefinitions() const;
  void AddRemoteProduct(const ABPurchaseData& aProduct);
  void AddServerFlashSales();
  void IndexOffers();

  std::vector<PurchaseInfo> purchaseIds;
  // The authored definitions, on the objects below the manager's, and then those made from remote products.
  std::vector<Ref<InAppPurchaseData>> inAppPurchases;
  std::vector<SpecialOffer> specialOffers;
  std::vector<ProductSpriteData> productSprites;

  OrderedMap<std::string, const InAppPurchaseData*> inAppPurchasesById;
  OrderedMap<std::string, SpecialOffer> specialOffersById;
  std::optional<int> cachedPriceSegment;
  IAPHandler handler{*this};
  bool isBuilt = false;
};

// One screen's purchase. It hears only of the product that it asked for, and stops listening when that purchase has
// ended, either way, or when it is destroyed.
class PurchaseRequest : public Owner {
 public:
  void Start(const std::string& aClientProductId, Callback<const Purchase&> aOnComplete,
             const std::string& aOfferId = {});

 private:
  void StopListening() const;
};

}  // namespace zyla
