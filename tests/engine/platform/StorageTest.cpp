/*
 * Checks what reaches the disk and what is left when a write, a preferences file or an archive
 * goes bad. Tests that write do so in a TempFolder of their own. A Runtime given that folder
 * stands for one run of the game, so a second one on the same folder acts as a restart.
 */
#include <gmock/gmock.h>

#include "engine/Runtime.h"
#include "engine/platform/Archive.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "support/TempFolder.h"

namespace zyla {
namespace {

// Runs out of room halfway through every write.
class FullDisk : public FileSystem {
  bool Write(const std::string& aPath, std::string_view aBytes) override {
    // Really writes the first half, "bran" of "brand new", so that a failed Replace has something
    // to clean up.
    FileSystem::Write(aPath, aBytes.substr(0, aBytes.size() / 2));
    lastError = "no room";
    return false;
  }
};

TEST(FileSystem, AFailedReplaceLeavesOnlyTheOldFile) {
  const TempFolder lFolder;
  FullDisk lDisk;
  lFolder.Write("save", "old");
  EXPECT_FALSE(lDisk.Replace(lFolder / "save", "brand new"));
  EXPECT_EQ(lDisk.LastError(), "no room");
  EXPECT_EQ(lDisk.Read(lFolder / "save"), "old");
  // The half-written file must be gone too, not only the old one kept.
  EXPECT_THAT(lDisk.List(lFolder.Path()), testing::ElementsAre("save"));
}

TEST(FileSystem, ReportsWhyItFailed) {
  const TempFolder lFolder;
  FileSystem lDisk;
  EXPECT_FALSE(lDisk.Read(lFolder.Path()));
  // On Linux this device opens normally and fails each write for want of space, so the failure has
  // to be noticed after the opening.
  EXPECT_FALSE(lDisk.Write("/dev/full", "bytes"));
  EXPECT_FALSE(lDisk.Append(lFolder / "absent/log", ""));
  EXPECT_THAT(lDisk.LastError(), testing::HasSubstr("absent/log: No such file"));
}

TEST(Preferences, ReachTheDiskWithTheFrameAndSurviveARestart) {
  const TempFolder lFolder;
  {
    Runtime lRuntime({.dataFolder = lFolder.Path()});
    Preferences::SetFloat("volume", 0.3F);
    Preferences::SetString("name", "Zyla");
    lRuntime.Step(0);
    EXPECT_TRUE(Files().Exists(lFolder / "preferences.json"));
    // No frame follows these two changes, so they are kept only if the runtime saves when it is
    // destroyed at the end of the block.
    Preferences::SetInt("late", 0);
    Preferences::Delete("name");
  }
  const Runtime lRuntime({.dataFolder = lFolder.Path()});
  EXPECT_EQ(Preferences::GetFloat("volume"), 0.3F);
  // The fallback of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Preferences::GetInt("late", -1), 0);
  EXPECT_FALSE(Preferences::Has("name"));
}

TEST(Preferences, ADamagedFileIsKeptAside) {
  const TempFolder lFolder;
  lFolder.Write("preferences.json", "{\"volume\":");
  const Runtime lRuntime({.dataFolder = lFolder.Path()});
  EXPECT_FALSE(Preferences::Has("volume"));
  // The unreadable bytes are kept unchanged under another name, while the game starts with no
  // preferences.
  EXPECT_EQ(Files().Read(lFolder / "preferences.json.damaged"), "{\"volume\":");
}

TEST(Archive, NoticesDamage) {
  const TempFolder lFolder;
  std::string lBytes = FileSystem().Read(Environment::DefaultContentFolder() + "/bundles/Android").value();
  lFolder.Write("cut", lBytes.substr(0, lBytes.size() / 2));
  std::string lError;
  EXPECT_FALSE(Archive::Open(lFolder / "cut", &lError));
  EXPECT_NE(lError, "");

  // Spoils a single byte inside one stored file. The archive still opens, and its index and other
  // entries still answer; only reading the spoiled file fails, so its content is checked at Read
  // and not at Open.
  lBytes[lBytes.find("dependencies")] = '?';
  lFolder.Write("changed", lBytes);
  const auto lArchive = Archive::Open(lFolder / "changed");
  EXPECT_TRUE(lArchive->Read("index.json"));
  EXPECT_TRUE(lArchive->Has("files/manifest.json"));
  EXPECT_FALSE(lArchive->Read("files/manifest.json"));
}

TEST(Device, OpensOnlyWebAndMailAddresses) {
  const Runtime lRuntime({});
  for (const char* lUrl : {"file:///bin/sh", "--help", "https://example.com/"}) Device::OpenUrl(lUrl);
  // Only the addresses that were let through are recorded, so the file address and the text shaped
  // like a command-line option must be absent.
  EXPECT_THAT(Environment::Current().openedUrls, testing::ElementsAre("https://example.com/"));
}

}  // namespace
}  // namespace zyla
