/*
 * Turns the tunes in each pack's .abc files into Ogg Vorbis clips. ConvertFile cuts a file into
 * tunes, settles the name of each clip and whether it loops, and hands the build a call to
 * RenderTune that makes the sound. RenderTune goes through abc2midi and fluidsynth and then works
 * on the samples in memory: it closes the loop or trims the tail, lowers the peak, checks the
 * loudness and encodes. The order matters, since mixing a loop's tail into its start can raise the
 * peak, and the loudness is judged on the levels that are written.
 */
#include "packer/Sounds.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sndfile.hh>
#include <sstream>

#include "engine/base/Strings.h"
#include "packer/Midi.h"

namespace zyla::packer {
namespace {

// Interleaved stereo.
using Samples = std::vector<float>;

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr float kGain = 0.8F;
// About 0.9 dB below full scale. Louder tunes are scaled down to it; quieter ones are not raised.
constexpr float kHighestPeak = 0.9F;
// Has two uses: TrimTail cuts frames that stay below it, and RenderTune refuses a tune whose peak
// doesn't reach it.
constexpr float kSilence = 0.002F;
// The RMS of the loudest tenth of a second that still stands beside the other sounds: about -36 dBFS.
constexpr float kQuietest = 0.016F;
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// The text is the file's header followed by the tune, so line numbers in it differ from those in
// the file; the two counts translate them back.
struct Tune {
  Path file;
  int line = 0;         // Of its X: field.
  int headerLines = 0;  // Lines of `text` that precede that field.
  std::string title;
  std::string text;
  bool loops = false;
};

// What precedes the first tune serves them all.
std::vector<Tune> TunesIn(const Path& aFile) {
  std::vector<Tune> lTunes;
  std::string lHeader;
  std::istringstream lLines(ReadFile(aFile));
  int lNumber = 1;
  for (std::string lLine; std::getline(lLines, lLine); ++lNumber) {
    if (lLine.starts_with("X:")) {
      // The header stops growing at the first X: field, so this count is the same for all tunes of
      // a file.
      const int lHeaderLines = static_cast<int>(std::ranges::count(lHeader, '\n'));
      lTunes.push_back({.file = aFile, .line = lNumber, .headerLines = lHeaderLines, .text = lHeader});
    }
    (lTunes.empty() ? lHeader : lTunes.back().text) += lLine + "\n";
    // The first T: field gives the title; later ones just stay in the text. A T: field in the
    // header names no tune.
    if (lLine.starts_with("T:") && !lTunes.empty() && lTunes.back().title.empty()) {
      lTunes.back().title = Trim(lLine.substr(2));
    }
  }
  if (lTunes.empty()) throw ContentError(aFile, 1, "no tune here: one starts with an X: field");
  return lTunes;
}

// abc2midi reports mistakes only in what it prints.
void WriteMidi(const Tune& aTune, const Path& aMidi) {
  const ScratchFile lAbc(aMidi.string() + ".abc");
  WriteFile(lAbc.File(), aTune.text);
  const ProgramResult lResult = RunProgram({"abc2midi", lAbc.File(), "-o", aMidi});
  std::istringstream lLines(lResult.output);
  for (std::string lLine; std::getline(lLines, lLine);) {
    int lNumber = 0;
    if (std::sscanf(lLine.c_str(), "Error in line-char %d", &lNumber) != 1) continue;
    const int lInFile = lNumber <= aTune.headerLines ? lNumber : aTune.line + lNumber - aTune.headerLines - 1;
    // Without a colon, find answers npos, npos + 1 is 0, and the whole line becomes the message.
    throw ContentError(aTune.file, lInFile, Trim(lLine.substr(lLine.find(':') + 1)));
  }
  // Comes after the search for errors, so that a mistake with a line number is told there and not
  // at the X: field.
  if (!lResult.succeeded || !std::filesystem::exists(aMidi)) throw ContentError(aTune.file, aTune.line, lResult.output);
}

Samples Synthesise(const Tune& aTune, const Path& aMidi) {
  const ScratchFile lWave(aMidi.string() + ".wav");
  const ProgramResult lResult = RunProgram({"fluidsynth", "-niq", "-F", lWave.File(), "-O", "float", "-r",
                                            std::to_string(kRate), "-g", std::to_string(kGain), kSoundFont, aMidi});
  SndfileHandle lSound(lWave.File());
  if (!lResult.succeeded || lSound.error()) throw ContentError(aTune.file, aTune.line, lResult.output);
  // A frame is one sample per channel, and readf counts frames, so the buffer needs frames times
  // channels.
  Samples lSamples(lSound.frames() * kChannels);
  lSound.readf(lSamples.data(), lSound.frames());
  return lSamples;
}

// What rings on past the end is mixed into the start, where it would be heard on every pass but the first.
void CloseLoop(Samples& aSamples, double aSeconds) {
  // At least one frame, so the modulo below never divides by zero. Two seconds make 88200 frames,
  // or 176400 samples.
  const size_t lLength = std::max(1L, std::lround(aSeconds * kRate)) * kChannels;
  // The length is a whole number of frames, so left is added to left and right to right. A tail
  // longer than the loop wraps round more than once.
  for (size_t i = lLength; i < aSamples.size(); ++i) aSamples[i % lLength] += aSamples[i];
  // Cuts the tail that was mixed in, or fills up with silence when the sound is shorter than the
  // tune.
  aSamples.resize(lLength);
}

// Drops whole frames from the end while both channels are below kSilence. Pauses inside the sound
// stay, and a silent one ends up empty, which RenderTune then reports through its peak of 0.
void TrimTail(Samples& aSamples) {
  while (!aSamples.empty() && std::ranges::all_of(aSamples.end() - kChannels, aSamples.end(),
                                                  [](float aSample) { return std::abs(aSample) < kSilence; })) {
    aSamples.resize(aSamples.size() - kChannels);
  }
}

// Slides a window over the samples, adding the square that enters and taking off the one that
// leaves, so the cost doesn't grow with the window.
float LoudestTenth(const Samples& aSamples) {
  constexpr size_t kWindow = kRate / 10 * kChannels;
  const auto lSquare = [&](size_t aIndex) { return static_cast<double>(aSamples[aIndex]) * aSamples[aIndex]; };
  double lSum = 0;
  double lLoudest = 0;
  for (size_t i = 0; i < aSamples.size(); ++i) {
    lSum += lSquare(i) - (i >= kWindow ? lSquare(i - kWindow) : 0);
    lLoudest = std::max(lLoudest, lSum);
  }
  // A shorter clip is still divided by the full 8820 samples, as if silence followed: 0.05 seconds
  // at a steady 0.5 give sqrt(4410 * 0.25 / 8820), about 0.35.
  return static_cast<float>(std::sqrt(lLoudest / static_cast<double>(kWindow)));
}

float Peak(const Samples& aSamples) {
  float lPeak = 0;
  for (const float lSample : aSamples) lPeak = std::max(lPeak, std::abs(lSample));
  return lPeak;
}

void WriteOgg(const Samples& aSamples, const Path& aFile) {
  // Counts samples, not frames. It has to stay a multiple of kChannels, because libsndfile takes
  // whole frames.
  constexpr sf_count_t kBlock = 8192;  // The encoder works on the stack.
  SndfileHandle lOgg(aFile, SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, kChannels, kRate);
  for (sf_count_t i = 0; i < std::ssize(aSamples); i += kBlock) {
    const sf_count_t lCount = std::min(kBlock, std::ssize(aSamples) - i);
    if (lOgg.write(&aSamples[i], lCount) != lCount) throw ContentError(aFile, 0, lOgg.strError());
  }
}

void RenderTune(const Tune& aTune, const Path& aOutput) {
  const ScratchFile lMidi(aOutput.string() + ".mid");
  WriteMidi(aTune, lMidi.File());
  Samples lSamples = Synthesise(aTune, lMidi.File());
  if (aTune.loops) {
    CloseLoop(lSamples, SecondsOfMidi(ReadFile(lMidi.File())));
  } else {
    TrimTail(lSamples);
  }
  const float lPeak = Peak(lSamples);
  if (lPeak < kSilence) throw ContentError(aTune.file, aTune.line, "the tune comes out silent");
  // A peak of 1.2 gives the factor 0.75; a peak of 0.5 gives 1, so nothing is amplified.
  for (float& lSample : lSamples) lSample *= std::min(1.0F, kHighestPeak / lPeak);
  if (const float lLoudest = LoudestTenth(lSamples); lLoudest < kQuietest) {
    const std::string lWhy = fmt::format(
        "the tune is too quiet to hear beside the others: its loudest tenth of a second is {:.0f} dBFS, below {:.0f}; "
        "raise its volume (%%MIDI control 7) or its velocities",
        20 * std::log10(lLoudest), 20 * std::log10(kQuietest));
    throw ContentError(aTune.file, aTune.line, lWhy);
  }
  WriteOgg(lSamples, aOutput);
}

void ConvertFile(Build& aBuild, Pack& aPack, const Path& aFile) {
  const std::string lPath = NameUnder(aPack.Folder() / "sound", aFile);
  std::vector<Tune> lTunes = TunesIn(aFile);
  for (Tune& lTune : lTunes) {
    if (lTunes.size() > 1 && lTune.title.empty()) throw ContentError(aFile, lTune.line, "the tune needs a T: field");
    const std::string lClip = lTunes.size() > 1 ? lPath + "/" + lTune.title : lPath;
    // Looks for a whole line, so "% loops twice" doesn't count. Since the header is part of each
    // tune's text, the line can also stand there for all of them.
    lTune.loops = lClip.starts_with("music/") || lTune.text.find("\n% loops\n") != std::string::npos;
    // A change of the loop flag, of these levels or of the text makes another recipe. The path and
    // line are left out, so equal tunes have equal recipes.
    const std::string lRecipe = fmt::format("{} {} {} {}\n{}", lTune.loops, kGain, kHighestPeak, kSilence, lTune.text);
    const Path lOgg = aBuild.Render(lRecipe, ".ogg", [lTune](const Path& aOutput) { RenderTune(lTune, aOutput); });
    aPack.AddSound(lClip, lOgg, aFile);
  }
}

}  // namespace

void ConvertSounds(Build& aBuild) {
  for (Pack* lPack : aBuild.Packs()) {
    aBuild.ForEachFile(lPack->Folder() / "sound", ".abc",
                       [&](const Path& aFile) { ConvertFile(aBuild, *lPack, aFile); });
  }
}

double SecondsOfSound(const Path& aFile) {
  const SndfileHandle lSound(aFile);
  if (lSound.error()) throw ContentError(aFile, 0, lSound.strError());
  // Frames don't depend on the number of channels: 66150 of them at 44100 Hz are 1.5 seconds.
  return static_cast<double>(lSound.frames()) / lSound.samplerate();
}

}  // namespace zyla::packer
