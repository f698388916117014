// Errors that are thrown: programming errors and broken content. The engine catches them at every hook, listener and
// routine, logs them and goes on with the frame.
#pragma once

#include <stdexcept>
#include <string>

namespace zyla {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Logs the exception being handled. Call it inside a catch block.
void LogCurrentError(const std::string& aWhere);

}  // namespace zyla
