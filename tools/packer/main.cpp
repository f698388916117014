/*
 * Reads the command line and either converts a content folder into packs or writes the hashes of
 * built bundles. A command with the wrong number of arguments prints the usage and fails. Faults
 * come back in two ways, as a list collected by the build or as an exception caught around main,
 * and both end as "error:" lines and a failing exit code.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "packer/Build.h"
#include "packer/HashFileGenerator.h"
#include "packer/Manifest.h"

namespace {

using namespace zyla::packer;

constexpr const char* kUsage = R"(usage: packer pack CONTENT OUTPUT        convert the content folder into packs
       packer hashes FOLDER [PLATFORM]   write hashes.json for a folder of built bundles

Rendered pictures and sounds are kept in $ZYLA_PACK_CACHE, or else in the user's cache folder.
)";

Path CacheFolder(const Path& aOutput) {
  if (const char* lChosen = std::getenv("ZYLA_PACK_CACHE")) return lChosen;
  if (const char* lCaches = std::getenv("XDG_CACHE_HOME")) return Path(lCaches) / "zyla-glamora";
  if (const char* lHome = std::getenv("HOME")) return Path(lHome) / ".cache/zyla-glamora";
  return aOutput / "cache";
}

bool PackContent(const Path& aContent, const Path& aOutput) {
  Build lBuild(aContent, CacheFolder(aOutput));
  const bool lSucceeded = lBuild.Run(aOutput);
  for (const std::string& lError : lBuild.Errors()) fmt::print(stderr, "error: {}\n", lError);
  // With no pack written there is no summary, though errors have been printed by then.
  if (lBuild.WrittenCount() > 0) {
    fmt::print("Rendered {} files and wrote {} packs.\n", lBuild.RenderedCount(), lBuild.WrittenCount());
  }
  return lSucceeded;
}

}  // namespace

// The count includes the program's own name, so "packer pack CONTENT OUTPUT" makes 4.
int main(int aCount, char** aArguments) try {
  const std::string_view lCommand = aCount > 1 ? aArguments[1] : "";
  if (lCommand == "pack" && aCount == 4) return PackContent(aArguments[2], aArguments[3]) ? EXIT_SUCCESS : EXIT_FAILURE;
  if (lCommand == "hashes" && (aCount == 3 || aCount == 4)) {
    HashFileGenerator::Generate(aArguments[2], aCount == 4 ? aArguments[3] : kPlatform);
    return EXIT_SUCCESS;
  }
  std::fputs(kUsage, stderr);
  return EXIT_FAILURE;
} catch (const std::exception& lError) {
  fmt::print(stderr, "error: {}\n", lError.what());
  return EXIT_FAILURE;
}
