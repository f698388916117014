/*
 * Collects entries from the converters, renders what the cache lacks, then writes the packs. Run
 * keeps that order: converters queue renderers through Render, worker threads make the files, and
 * the packs are written once no step has failed. Attempt gathers errors from the main thread and
 * the workers alike, so one run reports many faults.
 */
#include "packer/Build.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/platform/Sha256.h"
#include "packer/HashFileGenerator.h"
#include "packer/Manifest.h"

namespace zyla::packer {

namespace fs = std::filesystem;

// The base pack is built from the content member, which must stay declared before it. A missing
// content folder throws here.
Build::Build(const Path& aContent, Path aCache)
    : content(fs::canonical(aContent)), cache(std::move(aCache)), base("base", content) {
  if (!fs::is_directory(content / "bundles")) return;
  for (const auto& lEntry : fs::directory_iterator(content / "bundles")) {
    if (lEntry.is_directory()) Bundle(lEntry.path().filename());
  }
}

Pack& Build::Bundle(const std::string& aName) {
  // An existing bundle is returned as it is. Map entries do not move, so references and pointers
  // to packs stay good as bundles are added.
  return bundles.try_emplace(aName, aName, content / "bundles" / aName).first->second;
}

std::vector<Pack*> Build::Bundles() {
  std::vector<Pack*> lPacks;
  for (auto& [lName, lPack] : bundles) lPacks.push_back(&lPack);
  return lPacks;
}

std::vector<Pack*> Build::Packs() {
  std::vector<Pack*> lPacks = Bundles();
  lPacks.insert(lPacks.begin(), &base);
  return lPacks;
}

void Build::Attempt(const std::function<void()>& aStep) {
  try {
    aStep();
  } catch (const std::exception& lError) {
    // Renderers fail on worker threads, several perhaps at once.
    const std::scoped_lock lLock(errorsMutex);
    errors.emplace_back(lError.what());
  }
}

void Build::ForEachFile(const Path& aFolder, std::string_view aExtension,
                        const std::function<void(const Path&)>& aStep) {
  for (const Path& lFile : FilesUnder(aFolder, aExtension)) Attempt([&] { aStep(lFile); });
}

Path Build::Render(std::string_view aRecipe, std::string_view aExtension, Renderer aRenderer) {
  // The name comes from the recipe, so a changed recipe gets a new file and an old one is never
  // refreshed. Whatever affects the result must therefore be in the recipe. Two requests with the
  // same recipe and extension share one job.
  Path lFile = cache / Sha256Hex(aRecipe).substr(0, 32).append(aExtension);
  if (!fs::exists(lFile)) renders.try_emplace(lFile, std::move(aRenderer));
  return lFile;
}

bool Build::Run(const Path& aOutput) {
  RunConverters(*this);
  RunRenderers();
  if (errors.empty()) Attempt([&] { WritePacks(aOutput); });
  return errors.empty();
}

void Build::RunRenderers() {
  fs::create_directories(cache);
  const std::vector<std::pair<Path, Renderer>> lJobs(renders.begin(), renders.end());
  std::atomic<size_t> lNext = 0;
  const auto lWork = [&] {
    // Each increment hands out a different index, so no two workers take the same job.
    for (size_t i = lNext++; i < lJobs.size(); i = lNext++) {
      const auto& [lFile, lRenderer] = lJobs[i];
      if (fs::exists(lFile)) continue;  // Another checkout that shares the cache got there first.
      Attempt([&] {
        // Made under another name and then renamed, since a file under its final name counts as
        // finished; a half-made one would otherwise be used in later runs.
        const ScratchFile lScratch(lFile);
        lRenderer(lScratch.File());
        fs::rename(lScratch.File(), lFile);
      });
    }
  };
  // The thread count may be reported as 0, hence the floor of 1; with no jobs no worker starts.
  // The threads join when this vector is destroyed, which happens before the jobs and the counter
  // they refer to are gone.
  std::vector<std::jthread> lWorkers(std::min<size_t>(std::max(1U, std::thread::hardware_concurrency()), lJobs.size()));
  for (std::jthread& lWorker : lWorkers) lWorker = std::jthread(lWork);
}

void Build::WritePacks(const Path& aOutput) {
  const Path lFolder = aOutput / "bundles";
  const std::string lManifest = AddManifestBundles(*this);
  written += base.Write(aOutput / "base.pack", content.parent_path());
  for (const auto& [lName, lPack] : bundles) written += lPack.Write(lFolder / lName, content.parent_path());

  const Path lManifestFile = lFolder / (std::string(kPlatform) + ".manifest");
  if (written > 0 || !fs::exists(lManifestFile)) WriteFile(lManifestFile, lManifest);
  for (const Path& lFile : FilesUnder(lFolder)) {
    // Clears out packs whose bundle no longer exists.
    const bool lWanted = bundles.contains(lFile.filename()) || lFile == lManifestFile || lFile.filename() == kHashFile;
    if (!lWanted) fs::remove(lFile);
  }
  // Comes last, when the folder holds its final files.
  if (written > 0 || !fs::exists(lFolder / kHashFile)) HashFileGenerator::Generate(lFolder, kPlatform);
}

}  // namespace zyla::packer
