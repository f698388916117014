/*
 * Answers picture lookups through one queue and one routine. GetSprite adds the name and its
 * handler, and starts Serve if it is not running; Serve loads the shared bundle once and answers
 * from the front until the queue is empty.
 */
#include "shell/rewards/ProductSpriteData.h"

#include <deque>

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "shell/bundles/AssetBundleManager.h"

namespace zyla {
namespace {

struct Lookups {
  struct Lookup {
    std::string spriteName;
    Callback<const Asset<Sprite>&> handler;
  };

  std::deque<Lookup> waiting;
  bool isRunning = false;
};

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the lookups last for the run.
Routine Serve(Lookups& aLookups) {
  // Set before the wait, so that lookups made while the bundle loads join the queue and start no
  // second routine.
  aLookups.isRunning = true;
  BundleLease lPictures(ProductSpriteData::kBundle);
  co_await lPictures.Load();
  while (!aLookups.waiting.empty()) {
    // Taken off the queue before its handler runs, since a handler may call GetSprite and push
    // onto the same queue; this loop then answers that lookup too.
    const Lookups::Lookup lNext = std::move(aLookups.waiting.front());
    aLookups.waiting.pop_front();
    lNext.handler(lPictures.LoadAsset<Sprite>(lNext.spriteName));
  }
  aLookups.isRunning = false;
}

}  // namespace

void ProductSpriteData::Describe(Type<ProductSpriteData> aType) {
  aType.Field("contentName", &ProductSpriteData::contentName)
      .Field("spriteName", &ProductSpriteData::spriteName)
      .Field("size", &ProductSpriteData::size);
}

void ProductSpriteData::GetSprite(Callback<const Asset<Sprite>&> aHandler) const {
  const auto lBundles = AssetBundleManager::Instance();
  if (!lBundles) {
    aHandler(nullptr);
    return;
  }
  Lookups& lLookups = RunState<Lookups>();
  lLookups.waiting.push_back({spriteName, std::move(aHandler)});
  if (!lLookups.isRunning) lBundles->StartRoutine(Serve(lLookups));
}

}  // namespace zyla
