// Errors that are thrown: programming errors and broken content. The engine catches them at every hook, listener and
// routine, logs them and goes on with the frame.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace zyla {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A mistake in one field, thrown by a component's or an asset's validation, so that it is reported where that field was
// written.
class FieldError : public Error {
 public:
  FieldError(std::string aField, const std::string& aWhat) : Error(aWhat), field(std::move(aField)) {}

  std::string field;
};

// Logs the exception being handled. Call it inside a catch block.
void LogCurrentError(const std::string& aWhere);

}  // namespace zyla
