// One run of the packer. Converters read the content folder and add entries to the packs; slow conversions go through
// a cache, keyed by what they are made from, and run in parallel. Nothing is written unless all of it is sound.
//
// To derive entries from a new kind of source, write a function like this one in a file of its own and list it in
// Converters.cpp:
//
//   void ConvertLevels(Build& aBuild) {
//     aBuild.ForEachFile(aBuild.Content() / "levels", ".level", [&](const Path& aFile) {
//       if (...) throw ContentError(aFile, lLine, "the board has no spawn cell");
//       aBuild.Bundle("levels").Add("data/" + aFile.stem().string() + ".xml", lXml, aFile);
//     });
//   }

#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "packer/Pack.h"

namespace zyla::packer {

class Build {
 public:
  // Makes a file in the cache, at the path it is given, or throws. It runs on any thread.
  using Renderer = std::function<void(const Path& aOutput)>;

  Build(const Path& aContent, Path aCache);

  const Path& Content() const { return content; }
  Pack& Base() { return base; }
  // The bundle of that name; a new one if it has no folder under content/bundles/.
  Pack& Bundle(const std::string& aName);
  std::vector<Pack*> Bundles();
  // The base pack, then the bundles.
  std::vector<Pack*> Packs();

  // Runs the step. What it throws fails the build, but the other steps still run, so one run shows every fault.
  void Attempt(const std::function<void()>& aStep);
  // One attempt for each file in and below the folder. An empty extension takes all.
  void ForEachFile(const Path& aFolder, std::string_view aExtension, const std::function<void(const Path&)>& aStep);

  // Where the file made from `aRecipe` will be in the cache. The renderer runs later, and only if it is not there.
  Path Render(std::string_view aRecipe, std::string_view aExtension, Renderer aRenderer);

  // Converts everything and writes the packs that changed into the folder. Returns whether it succeeded.
  bool Run(const Path& aOutput);

  const std::vector<std::string>& Errors() const { return errors; }
  int RenderedCount() const { return static_cast<int>(renders.size()); }
  int WrittenCount() const { return written; }

 private:
  void RunRenderers();
  void WritePacks(const Path& aOutput);

  Path content;
  Path cache;
  Pack base;
  std::map<std::string, Pack> bundles;
  std::map<Path, Renderer> renders;
  std::mutex errorsMutex;
  std::vector<std::string> errors;
  int written = 0;
};

// Every converter, in order.
void RunConverters(Build& aBuild);

}  // namespace zyla::packer
