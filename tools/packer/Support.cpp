/*
 * Wraps file access and child processes so that a failed read or write of content reaches the
 * caller as a ContentError that names the file. Scratch files tie the parts together: writing goes
 * through one that is renamed onto its target, and a program's output is collected in another that
 * is read back once the program has ended.
 */
#include "packer/Support.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>

namespace zyla::packer {

namespace fs = std::filesystem;

ContentError::ContentError(const Path& aFile, int aLine, std::string_view aMessage)
    : std::runtime_error(aLine > 0 ? fmt::format("{}:{}: {}", aFile.string(), aLine, aMessage)
                                   : fmt::format("{}: {}", aFile.string(), aMessage)) {}

std::string ReadFile(const Path& aFile) {
  std::ifstream lStream(aFile, std::ios::binary);
  if (!lStream || !fs::is_regular_file(aFile)) throw ContentError(aFile, 0, "cannot be read");
  std::string lBytes(fs::file_size(aFile), '\0');
  if (!lStream.read(lBytes.data(), std::ssize(lBytes))) throw ContentError(aFile, 0, "cannot be read");
  return lBytes;
}

void WriteFile(const Path& aFile, std::string_view aBytes) {
  fs::create_directories(aFile.parent_path());
  // Lies in the target's own folder, so the rename below needn't cross file systems. If anything
  // throws before it, the destructor removes the half-written file and the old one stays.
  const ScratchFile lScratch(aFile);
  std::ofstream lStream(lScratch.File(), std::ios::binary);
  lStream << aBytes;
  // Closing flushes the buffer, so a full disk shows in the stream's state before the rename.
  lStream.close();
  if (!lStream) throw ContentError(aFile, 0, "cannot be written");
  fs::rename(lScratch.File(), aFile);
}

std::vector<Path> FilesUnder(const Path& aFolder, std::string_view aExtension) {
  std::vector<Path> lFiles;
  if (!fs::is_directory(aFolder)) return lFiles;
  for (const auto& lEntry : fs::recursive_directory_iterator(aFolder)) {
    const Path& lFile = lEntry.path();
    if (!lEntry.is_regular_file() || lFile.filename().string().starts_with('.')) continue;
    if (aExtension.empty() || lFile.extension() == aExtension) lFiles.push_back(lFile);
  }
  std::ranges::sort(lFiles);
  return lFiles;
}

std::string NameUnder(const Path& aFolder, const Path& aFile) {
  return aFile.lexically_relative(aFolder).replace_extension().generic_string();
}

int LineAt(std::string_view aText, std::ptrdiff_t aOffset) {
  return 1 + static_cast<int>(std::ranges::count(aText.substr(0, std::max<std::ptrdiff_t>(aOffset, 0)), '\n'));
}

ScratchFile::ScratchFile(const Path& aNear) {
  static std::atomic<int> lCount = 0;
  // The process number keeps processes apart and the counter keeps threads apart. The leading dot
  // makes FilesUnder pass over it.
  file = aNear.parent_path() / fmt::format(".{}-{}-{}", getpid(), ++lCount, aNear.filename().string());
}

ScratchFile::~ScratchFile() {
  std::error_code lIgnored;
  fs::remove(file, lIgnored);
}

ProgramResult RunProgram(std::vector<std::string> aArguments) {
  std::vector<char*> lArguments;
  for (std::string& lArgument : aArguments) lArguments.push_back(lArgument.data());
  lArguments.push_back(nullptr);

  const ScratchFile lOutput(fs::temp_directory_path() / "packer.log");
  posix_spawn_file_actions_t lActions;
  posix_spawn_file_actions_init(&lActions);
  posix_spawn_file_actions_addopen(&lActions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&lActions, STDOUT_FILENO, lOutput.File().c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  // Must follow the opening of standard output, since it copies that descriptor.
  posix_spawn_file_actions_adddup2(&lActions, STDOUT_FILENO, STDERR_FILENO);
  pid_t lProcess = 0;
  const int lError = posix_spawnp(&lProcess, lArguments[0], &lActions, nullptr, lArguments.data(), environ);
  posix_spawn_file_actions_destroy(&lActions);
  if (lError != 0) return {false, aArguments[0] + " could not be started"};

  int lStatus = 0;
  // A program ended by a signal has no exit status and counts as failed.
  const bool lEnded = waitpid(lProcess, &lStatus, 0) == lProcess && WIFEXITED(lStatus);
  return {lEnded && WEXITSTATUS(lStatus) == 0, ReadFile(lOutput.File())};
}

}  // namespace zyla::packer
