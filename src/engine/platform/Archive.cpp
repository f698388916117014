/*
 * Reads zip files through libzip behind the Archive interface. Open returns a ZipArchive that owns
 * the libzip handle, and its methods look entries up by name in that handle.
 */
#include "engine/platform/Archive.h"

#include <zip.h>

namespace zyla {
namespace {

// A damaged directory can claim any size.
constexpr zip_uint64_t kLargestEntry = 256 << 20;

class ZipArchive final : public Archive {
 public:
  // zip_discard closes the handle without writing anything, which fits an archive opened
  // read-only.
  explicit ZipArchive(zip_t* aZip) : zip(aZip, zip_discard) {}

  std::vector<std::string> Entries() const override {
    std::vector<std::string> lNames;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip.get(), 0); ++i) {
      if (const char* lName = zip_get_name(zip.get(), i, 0)) lNames.emplace_back(lName);
    }
    return lNames;
  }

  bool Has(const std::string& aEntry) const override { return zip_name_locate(zip.get(), aEntry.c_str(), 0) >= 0; }

  // An absent, too large or damaged entry gives nullopt alike. The size is checked before the
  // buffer is allocated.
  std::optional<std::string> Read(const std::string& aEntry) const override {
    zip_stat_t lStat;
    if (zip_stat(zip.get(), aEntry.c_str(), 0, &lStat) != 0 || lStat.size > kLargestEntry) return std::nullopt;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> lFile(zip_fopen_index(zip.get(), lStat.index, 0),
                                                                   zip_fclose);
    if (!lFile) return std::nullopt;

    std::string lBytes(lStat.size, '\0');
    if (zip_fread(lFile.get(), lBytes.data(), lBytes.size()) != std::ssize(lBytes)) return std::nullopt;
    char lBeyond = 0;  // The checksum is compared when the end is reached.
    // A result of 0 means a proper end. A negative one is an error such as a wrong checksum, and 1
    // means the entry is longer than its directory claims.
    if (zip_fread(lFile.get(), &lBeyond, 1) != 0) return std::nullopt;
    return lBytes;
  }

 private:
  std::unique_ptr<zip_t, decltype(&zip_discard)> zip;
};

}  // namespace

std::unique_ptr<Archive> Archive::Open(const std::string& aPath, std::string* aError) {
  int lCode = 0;
  if (zip_t* lZip = zip_open(aPath.c_str(), ZIP_RDONLY, &lCode)) return std::make_unique<ZipArchive>(lZip);
  if (aError) {
    zip_error_t lError;
    // The bare code from zip_open needs a zip_error_t to become a message, which must be copied
    // before zip_error_fini frees it.
    zip_error_init_with_code(&lError, lCode);
    *aError = aPath + ": " + zip_error_strerror(&lError);
    zip_error_fini(&lError);
  }
  return nullptr;
}

}  // namespace zyla
