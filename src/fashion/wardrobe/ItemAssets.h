// Getting the catalogue and the items' pictures out of their bundles. Await the routines from one of your own; what
// they are given must outlive them. A bundle that is missing is logged and skipped, so each of them always ends.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/routines/Routine.h"
#include "state/catalogue/UnlockableContent.h"

namespace zyla {

class Sprite;

// The full catalogue where its bundle is tracked, and else the starting one.
Routine LoadItemCatalogue(ItemCatalogue& aCatalogue);
Routine LoadItemBundles(const ItemCatalogue& aCatalogue);
// Hands the catalogue to CharacterSpriteManager and waits until rigs can be dressed.
Routine LoadWardrobe();

// Null while the item's bundle is not loaded.
Asset<Sprite> LoadItemIcon(const UnlockableContent& aItem);
// The translation, or else the item's displayName.
std::string ItemName(const UnlockableContent& aItem);

}  // namespace zyla
