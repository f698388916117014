// A Grid whose last, partly filled line is aligned by itself: when centred, it sits in the middle under the full ones.
#pragma once

#include "engine/ui/Layout.h"

namespace zyla {

class CenteredGridLayoutGroup : public Grid {
 private:
  Vec2 BlockOrigin(int aIndex, int aCount, Vec2Int aCells) const override;
  bool FillsLinesBackwards() const;
};

}  // namespace zyla
