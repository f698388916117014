// The last few samples of a value, combined into one.
#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/base/Math.h"

namespace zyla {

template <class T>
class Aggregate {
 public:
  explicit Aggregate(int aAccuracy) : cachedData(std::max(aAccuracy, 1)) {}
  virtual ~Aggregate() = default;

  // How many samples it keeps.
  int Accuracy() const { return static_cast<int>(cachedData.size()); }

  void Add(const T& aValue) {
    cachedData[index] = aValue;
    index = (index + 1) % Accuracy();
  }

  void Clear() {
    cachedData.assign(cachedData.size(), T());
    index = 0;
  }

  virtual T GetAggregate() const = 0;

 protected:
  std::vector<T> cachedData;

 private:
  int index = 0;
};

// The sum of the samples.
class AggregateVector2 : public Aggregate<Vec2> {
 public:
  using Aggregate::Aggregate;

  Vec2 GetAggregate() const override { return std::accumulate(cachedData.begin(), cachedData.end(), Vec2()); }
};

}  // namespace zyla
