// The photo that ends a street goal: the player alone, on the goal's backdrop and perhaps with its prop. A backdrop has
// the children "Player Anchor", where the player stands and how large, and "Photo Bounds", whose rectangle is the
// picture.
#pragma once

#include "story/social/UISocialMediaPhotoPopup.h"

namespace zyla {

class MannequinController;
class StreetGoalDataSO;

class UIStreetGoalsPhotoPopup : public UISocialMediaPhotoPopup {
 public:
  static void Describe(Type<UIStreetGoalsPhotoPopup> aType);

  void Initialize(Asset<StreetGoalDataSO> aStreetGoal);

 private:
  void PrepareOpen() override;
  void FinalizeClose() override;
  void PlaceProp();
  void PlacePlayer() const;
  void FrameCamera() const;
  Object& BackdropPart(const char* aName) const;
  void RemoveScenery();

  Ref<MannequinController> playerMannequin;
  Ref<Object> streetSceneContainer;
  Ref<Object> backdropContainer;
  Ref<Object> backdropInstance;
  Ref<Object> grabbableItemInstance;
  Asset<StreetGoalDataSO> dataAsset;
};

}  // namespace zyla
