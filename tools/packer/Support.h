// What every part of the packer needs: its error, its file access and a way to run the converting programs.

#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zyla::packer {

using Path = std::filesystem::path;

// A fault in the content. Its message reads "file:line: what is wrong"; line 0 stands for the file as a whole.
class ContentError : public std::runtime_error {
 public:
  ContentError(const Path& aFile, int aLine, std::string_view aMessage);
};

// Both throw ContentError. Writing replaces the file in one step.
std::string ReadFile(const Path& aFile);
void WriteFile(const Path& aFile, std::string_view aBytes);

// The files in and below a folder, sorted, without hidden ones. A missing folder has none.
std::vector<Path> FilesUnder(const Path& aFolder, std::string_view aExtension = {});

// "icons/life" for "<aFolder>/icons/life.svg".
std::string NameUnder(const Path& aFolder, const Path& aFile);

// The line, from 1, that holds the byte at this offset.
int LineAt(std::string_view aText, std::ptrdiff_t aOffset);

// A name beside `aNear` that no other thread or process uses. Whatever is left under it is removed.
class ScratchFile {
 public:
  explicit ScratchFile(const Path& aNear);
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  ~ScratchFile();

  const Path& File() const { return file; }

 private:
  Path file;
};

struct ProgramResult {
  bool succeeded = false;
  std::string output;  // Standard output and error together.
};

// Runs a program, without a shell, to its end.
ProgramResult RunProgram(std::vector<std::string> aArguments);

}  // namespace zyla::packer
