/*
 * Collects the entries of one archive and writes them as an uncompressed zip, together with an
 * index of sprites, sounds and sources. Each entry carries a digest, and the digests and names
 * give one content hash that is stored as the archive's comment. Write compares that comment first
 * and leaves a matching archive alone, so whatever should cause a new archive has to reach a
 * digest.
 */
#include "packer/Pack.h"

#include <fmt/format.h>
#include <zip.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/platform/Sha256.h"
#include "packer/Sounds.h"

namespace zyla::packer {
namespace {

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// A pack's comment is its content hash.
std::string CommentOf(const Path& aArchive) {
  const Zip lZip(zip_open(aArchive.c_str(), ZIP_RDONLY, nullptr), zip_discard);
  // An archive that is missing or cannot be opened gives an empty text, which equals no hash, so
  // Write goes on to make it.
  const char* lComment = lZip ? zip_get_archive_comment(lZip.get(), nullptr, 0) : nullptr;
  return lComment ? lComment : "";
}

// Pictures and sounds are compressed already, and stored text loads fastest.
bool Store(zip_t* aZip, const std::string& aEntry, zip_source_t* aSource) {
  constexpr time_t kFixedDate = 946728000;
  const zip_int64_t lIndex = aSource ? zip_file_add(aZip, aEntry.c_str(), aSource, ZIP_FL_ENC_UTF_8) : -1;
  // libzip takes over the source only when adding succeeds; after a failure it is still ours to
  // free.
  if (lIndex < 0) {
    zip_source_free(aSource);
    return false;
  }
  return zip_set_file_compression(aZip, lIndex, ZIP_CM_STORE, 0) == 0 &&
         zip_file_set_mtime(aZip, lIndex, kFixedDate, 0) == 0;
}

zip_source_t* SourceOf(zip_t* aZip, const Pack::Entry& aEntry) {
  if (!aEntry.file.empty()) return zip_source_file(aZip, aEntry.file.c_str(), 0, 0);
  // The zip keeps a pointer to these bytes and reads them in zip_close, so the entry must outlive
  // the zip. In Write, lIndex is therefore a local declared before lZip.
  return zip_source_buffer(aZip, aEntry.bytes.data(), aEntry.bytes.size(), 0);
}

}  // namespace

void Pack::Add(const std::string& aEntry, std::string aBytes, const Path& aSource) {
  // Braced initializers run in order, so the digest is taken before the bytes are moved away.
  Insert(aEntry, {.source = aSource, .digest = Sha256Hex(aBytes), .bytes = std::move(aBytes)});
}

void Pack::AddSprite(const std::string& aSprite, const SpriteInfo& aInfo, const Path& aRendered, const Path& aSource) {
  // The placement is part of the digest because it goes into the index: a new pivot leaves the
  // picture as it was, but the archive must still be written.
  const std::string lDigest = fmt::format("{} {} {} {}", aRendered.stem().string(), fmt::join(aInfo.size, " "),
                                          fmt::join(aInfo.pivot, " "), fmt::join(aInfo.slice, " "));
  Insert("art/" + aSprite + ".png", {.source = aSource, .digest = lDigest, .file = aRendered});
  sprites[aSprite] = aInfo;
}

void Pack::AddSound(const std::string& aClip, const Path& aRendered, const Path& aSource) {
  Insert("sound/" + aClip + ".ogg", {.source = aSource, .digest = aRendered.stem(), .file = aRendered});
  sounds[aClip] = aRendered;
}

void Pack::Insert(const std::string& aEntry, Entry aValue) {
  if (const auto lFound = entries.find(aEntry); lFound != entries.end()) {
    throw ContentError(aValue.source, 0,
                       fmt::format("\"{}\" is already made from {}", aEntry, lFound->second.source.string()));
  }
  entries.emplace(aEntry, std::move(aValue));
}

std::string Pack::ContentHash() const {
  std::string lListing;
  // The map is sorted by name, so the order of adding has no effect. Only the source's file name
  // counts, which keeps the hash the same wherever the project folder lies.
  for (const auto& [lName, lEntry] : entries) {
    lListing += fmt::format("{}\t{}\t{}\n", lName, lEntry.source.filename().string(), lEntry.digest);
  }
  return Sha256Hex(lListing).substr(0, 32);
}

std::string Pack::Index(const Path& aProjectRoot) const {
  const auto lEmpty = nlohmann::json::object();
  nlohmann::json lIndex = {{"sprites", lEmpty}, {"sounds", lEmpty}, {"sources", lEmpty}};
  for (const auto& [lName, lInfo] : sprites) {
    lIndex["sprites"][lName] = {{"size", lInfo.size}, {"pivot", lInfo.pivot}, {"slice", lInfo.slice}};
  }
  for (const auto& [lName, lFile] : sounds) lIndex["sounds"][lName] = {{"seconds", SecondsOfSound(lFile)}};
  for (const auto& [lName, lEntry] : entries) {
    lIndex["sources"][lName] = lEntry.source.lexically_proximate(aProjectRoot).generic_string();
  }
  return lIndex.dump();
}

bool Pack::Write(const Path& aArchive, const Path& aProjectRoot) const {
  const std::string lHash = ContentHash();
  if (CommentOf(aArchive) == lHash) return false;

  std::filesystem::create_directories(aArchive.parent_path());
  const Entry lIndex{.bytes = Index(aProjectRoot)};
  const ScratchFile lScratch(aArchive);
  // Until the rename below, the old archive stays as it is; if anything throws before that, the
  // deleter drops the unfinished zip.
  Zip lZip(zip_open(lScratch.File().c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
  if (!lZip) throw ContentError(aArchive, 0, "cannot be written");

  bool lStored = Store(lZip.get(), "index.json", SourceOf(lZip.get(), lIndex));
  for (const auto& [lName, lEntry] : entries)
    lStored = lStored && Store(lZip.get(), lName, SourceOf(lZip.get(), lEntry));
  zip_set_archive_comment(lZip.get(), lHash.data(), lHash.size());
  if (!lStored || zip_close(lZip.get()) != 0) throw ContentError(aArchive, 0, zip_strerror(lZip.get()));
  std::ignore = lZip.release();  // Closing freed it.
  std::filesystem::rename(lScratch.File(), aArchive);
  return true;
}

}  // namespace zyla::packer
