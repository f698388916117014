// One archive in the making: the base pack or a bundle. Converters add entries; the build writes it out.

#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "packer/Support.h"

namespace zyla::packer {

// How a sprite is placed, in layout pixels with y downward.
struct SpriteInfo {
  std::array<double, 2> size{};
  std::array<double, 2> pivot{0.5, 0.5};  // As a share of the size, from the top left.
  std::array<double, 4> slice{};          // Left, top, right, bottom.
};

class Pack {
 public:
  struct Entry {
    Path source;         // The authored file that messages should name.
    std::string digest;  // Changes whenever the bytes do.
    std::string bytes;   // The entry itself, unless it lies in `file`.
    Path file;
  };

  Pack(std::string aName, Path aFolder) : name(std::move(aName)), folder(std::move(aFolder)) {}

  const std::string& Name() const { return name; }
  // Where its authored files are. The folder need not exist.
  const Path& Folder() const { return folder; }
  const std::map<std::string, Entry>& Entries() const { return entries; }

  // Entries are named by their path in the archive, such as "data/QV_Crunchy.xml". A repeated one is a ContentError.
  void Add(const std::string& aEntry, std::string aBytes, const Path& aSource);
  // `aRendered` is a file in the build's cache, and need not be there until the pack is written.
  void AddSprite(const std::string& aSprite, const SpriteInfo& aInfo, const Path& aRendered, const Path& aSource);
  void AddSound(const std::string& aClip, const Path& aRendered, const Path& aSource);

  // 128 bits, in hexadecimal, that depend on the content alone.
  std::string ContentHash() const;

  // Replaces the archive in one step, unless it already holds this content. Returns whether it wrote.
  bool Write(const Path& aArchive, const Path& aProjectRoot) const;

 private:
  void Insert(const std::string& aEntry, Entry aValue);
  std::string Index(const Path& aProjectRoot) const;

  std::string name;
  Path folder;
  std::map<std::string, Entry> entries;
  std::map<std::string, SpriteInfo> sprites;
  std::map<std::string, Path> sounds;
};

}  // namespace zyla::packer
