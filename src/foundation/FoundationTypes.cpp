/*
 * Registers the foundation's types with Types, data assets in one call and components in the
 * other.
 */
#include "foundation/FoundationTypes.h"

#include "engine/data/Type.h"
#include "foundation/motion/BezierCurve.h"
#include "foundation/values/SpriteLookupSO.h"
#include "foundation/values/ValueAssets.h"
#include "foundation/widgets/ButtonWidgets.h"
#include "foundation/widgets/CenteredGridLayoutGroup.h"
#include "foundation/widgets/FXRectTransAnimation.h"
#include "foundation/widgets/GridRenderer2D.h"
#include "foundation/widgets/NestedScrollView.h"
#include "foundation/widgets/NumberCounterUI.h"
#include "foundation/widgets/SimpleAnimatorVFX.h"
#include "foundation/widgets/SortingLayerWrangler.h"
#include "foundation/widgets/Spawning.h"
#include "foundation/widgets/SpriteChanger.h"
#include "foundation/widgets/TextWidgets.h"
#include "foundation/widgets/UICutoutMask.h"

namespace zyla {

// A new foundation type needs two changes here: its header among the includes, and its name in one
// of the lists. Leaving it out of the lists still compiles, so nothing points to the omission at
// build time. The names are kept in alphabetical order within each call.
void RegisterFoundationTypes() {
  Types::Register<AnimationCurveVariableSO, BoolValueSO, IntValueSO, SpriteLookupSO, StringArraySO>();
  Types::Register<BezierCurve, CenteredGridLayoutGroup, FontSizeFitter, FXMirrorTargetText, FXRectTransAnimation,
                  GridRenderer2D, NestedScrollView, NumberCounterUI, SimpleAnimatorVFX, SortingLayerWrangler,
                  SpawnParticles, SpriteChanger, SpriteResolver, TimedDestroy, UIButtonAnimated,
                  UIButtonBoolValueTriggerBinding, UICutoutMask>();
}

}  // namespace zyla
