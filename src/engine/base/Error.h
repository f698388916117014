// Errors that are thrown: programming errors and broken content. The engine catches them at every hook, listener and
// routine, logs them and goes on with the frame.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zyla {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A mistake in one field, thrown by a component's or an asset's validation, so that it is reported where that field was
// written.
class FieldError : public Error {
 public:
  // One step into what was read: a field, and for a list the item of that index.
  struct Step {
    std::string field;
    std::optional<size_t> item;
  };

  FieldError(std::string aField, const std::string& aWhat) : Error(aWhat), field(aField), path{{std::move(aField)}} {}
  // Deeper: {{"tutorials", 2}, {"slides", 0}, {"rim"}} is the rim of the first slide of the third tutorial, and it is
  // reported at the element of that rim, or else at the nearest one that holds it.
  FieldError(std::vector<Step> aPath, const std::string& aWhat)
      : Error(aWhat), field(aPath.empty() ? "" : aPath.front().field), path(std::move(aPath)) {}

  std::string field;  // the first step's
  std::vector<Step> path;
};

// Logs the exception being handled. Call it inside a catch block.
void LogCurrentError(const std::string& aWhere);

}  // namespace zyla
