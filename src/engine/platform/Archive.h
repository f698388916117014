// A zip file opened for reading. It stays readable after the file on disk is replaced or deleted.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zyla {

class Archive {
 public:
  virtual ~Archive() = default;

  // Null, with the reason in aError, for a missing or damaged file.
  static std::unique_ptr<Archive> Open(const std::string& aPath, std::string* aError = nullptr);

  virtual std::vector<std::string> Entries() const = 0;
  virtual bool Has(const std::string& aEntry) const = 0;
  virtual std::optional<std::string> Read(const std::string& aEntry) const = 0;
};

}  // namespace zyla
