/*
 * Mounts a pack whose archive is a map in memory, so that assets can be read from texts instead of
 * a file on disk.
 */
#include "support/MemoryPack.h"

#include "engine/assets/Assets.h"
#include "engine/platform/Archive.h"
#include "engine/platform/Json.h"

namespace zyla {
namespace {

// Owns its texts. Entry names must match exactly, and Entries gives them in sorted order, as the
// map keeps them.
class MemoryArchive : public Archive {
 public:
  explicit MemoryArchive(std::map<std::string, std::string> aFiles) : files(std::move(aFiles)) {}

  std::vector<std::string> Entries() const override {
    std::vector<std::string> lNames;
    for (const auto& lFile : files) lNames.push_back(lFile.first);
    return lNames;
  }
  bool Has(const std::string& aEntry) const override { return files.contains(aEntry); }
  std::optional<std::string> Read(const std::string& aEntry) const override {
    // An unknown entry gives nothing, while an entry with an empty text gives an empty string.
    return Has(aEntry) ? std::optional(files.at(aEntry)) : std::nullopt;
  }

 private:
  std::map<std::string, std::string> files;
};

}  // namespace

std::shared_ptr<Pack> MountMemoryPack(std::map<std::string, std::string> aFiles) {
  auto lPack = std::make_shared<Pack>("memory", std::make_unique<MemoryArchive>(std::move(aFiles)), Json());
  Assets::Mount(lPack);
  // The same pack that was mounted is handed back, so the caller shares it with the assets.
  return lPack;
}

}  // namespace zyla
