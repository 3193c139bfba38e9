// Loading sound files: what a good file reports, and that every broken one names itself.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <ostream>

#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"
#include "tests/audio/SoundFiles.h"

using namespace engine;
using namespace audiotest;
using namespace std::string_literals;

namespace {

// Test names from the file names ("purr.wav" -> "purr_wav").
template <class Case>
std::string FileCaseName(const ::testing::TestParamInfo<Case>& info) {
  // GoogleTest accepts only letters, digits and underscores in a test name. File names that differ
  // only in other characters would collide, so the cases must avoid that.
  std::string name = info.param.file;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

struct GoodWav {
  const char* file;
  int rate, channels, bits, frames;
  std::string before;  // chunks ahead of the format chunk
  // Written out by hand as frames divided by rate, for example 2000 / 8000 = 0.25, so that the
  // test does not repeat the code's own sum.
  double seconds;
};

// GoogleTest finds this overload by the argument's type and prints the file name instead of the
// struct's raw bytes.
void PrintTo(const GoodWav& c, std::ostream* os) { *os << c.file; }

class AudioClipGood : public ::testing::TestWithParam<GoodWav> {};

TEST_P(AudioClipGood, ReportsNameAndLengthFromTheHeader) {
  const GoodWav& c = GetParam();
  ScratchDir dir;
  const std::string path = dir.Write(c.file, Wav(c.rate, c.channels, c.bits, c.frames, c.before));
  auto clip = AudioClip::Load(path);
  EXPECT_EQ(clip->path(), path);
  // The name drops the extension but keeps its case. UPPER.WAV also shows that the extension may
  // be in capitals.
  EXPECT_EQ(clip->name(), std::filesystem::path(c.file).stem().string());
  EXPECT_EQ(clip->sampleRate(), c.rate);
  EXPECT_EQ(clip->channels(), c.channels);
  // A stereo frame counts once: music.wav has 88200 frames at 44100 per second and lasts 2
  // seconds, not 4.
  EXPECT_NEAR(clip->lengthSeconds(), c.seconds, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Files, AudioClipGood,
    ::testing::Values(GoodWav{"purr.wav", 22050, 1, 16, 22050, "", 1.0},
                      GoodWav{"meow2.wav", 22050, 1, 16, 11025, "", 0.5},
                      GoodWav{"music.wav", 44100, 2, 16, 88200, "", 2.0},
                      GoodWav{"click.wav", 8000, 1, 8, 2000, "", 0.25},
                      // An odd-sized chunk is padded to an even size before the next one.
                      GoodWav{"tagged.wav", 22050, 1, 16, 22050, Chunk("LIST", "abc"), 1.0},
                      GoodWav{"UPPER.WAV", 22050, 1, 16, 22050, "", 1.0}),
    FileCaseName<GoodWav>);

TEST(AudioClip, AnOggFileIsCheckedByItsSignature) {
  ScratchDir dir;
  // Four signature bytes and 60 zeros hold no sound, yet the file loads: nothing beyond the
  // signature has to be right at this point.
  auto clip = AudioClip::Load(dir.Write("theme.ogg", std::string("OggS") + std::string(60, '\0')));
  EXPECT_EQ(clip->name(), "theme");
  // An Ogg clip loaded this way reports a length of 0, so a caller must not take that for an empty
  // sound.
  EXPECT_EQ(clip->lengthSeconds(), 0.0);
}

struct BadFile {
  const char* file;
  std::string bytes;
  // False leaves the file unwritten, and the test only asks for its path.
  bool create;
};

void PrintTo(const BadFile& c, std::ostream* os) { *os << c.file; }

class AudioClipBad : public ::testing::TestWithParam<BadFile> {};

TEST_P(AudioClipBad, ThrowsAnAssetErrorNamingTheFile) {
  const BadFile& c = GetParam();
  ScratchDir dir;
  const std::string path = c.create ? dir.Write(c.file, c.bytes) : dir.PathOf(c.file);
  // Caught by hand because the message matters too. An exception of another type is not caught
  // here and fails the test.
  try {
    AudioClip::Load(path);
    FAIL() << c.file << " loaded";
  } catch (const AssetError& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
  }
}

std::string WavWithoutData() { return Riff(Chunk("fmt ", FormatBody(22050, 1, 16))); }
std::string WavWithoutFormat() { return Riff(Chunk("data", std::string(100, '\0'))); }
// The cut leaves the headers at the front whole, but they promise more sound data than the file
// still has.
std::string TruncatedWav() {
  std::string s = Wav(22050, 1, 16, 22050);
  return s.substr(0, s.size() / 2);
}
std::string CompressedWav() {
  // 0x55 is the WAV format tag for MP3 data, so the container is well formed and only the encoding
  // is refused.
  return Riff(Chunk("fmt ", FormatBody(22050, 1, 16, 0x55)) + Chunk("data", std::string(100, '\0')));
}
std::string ZeroRateWav() {
  // The length is frames divided by rate, so a rate of 0 has to be refused before that division.
  return Riff(Chunk("fmt ", FormatBody(0, 1, 16)) + Chunk("data", std::string(100, '\0')));
}

// The extension decides what the bytes must be: fake.ogg is a good WAV under the wrong name and
// still fails. The s suffix on some strings keeps their zero bytes, where a plain literal would
// end at the first.
INSTANTIATE_TEST_SUITE_P(
    Files, AudioClipBad,
    ::testing::Values(BadFile{"missing.wav", "", false},
                      BadFile{"empty.wav", "", true},
                      BadFile{"short.wav", "RIFF", true},
                      BadFile{"video.wav", "RIFF\x10\0\0\0AVI LIST\0\0\0\0"s, true},
                      BadFile{"text.wav", "hello, this is not a sound at all", true},
                      BadFile{"nodata.wav", WavWithoutData(), true},
                      BadFile{"noformat.wav", WavWithoutFormat(), true},
                      BadFile{"truncated.wav", TruncatedWav(), true},
                      BadFile{"mp3inside.wav", CompressedWav(), true},
                      BadFile{"zerorate.wav", ZeroRateWav(), true},
                      BadFile{"fake.ogg", std::string(Wav(22050, 1, 16, 10)), true},
                      BadFile{"song.mp3", "ID3\3\0\0\0\0\0\0"s, true}),
    FileCaseName<BadFile>);

// Every clip the sound script writes, the ones the game plays now and the ones waiting for
// their features, loads as the short mono clip the mixer is set up for.
TEST(AudioClip, EveryClipInTheContentLoads) {
  const std::filesystem::path folder = std::filesystem::path(CATFOSTER_CONTENT_DIR) / "audio";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".wav") continue;
    SCOPED_TRACE(entry.path().filename().string());
    // Declared outside the macro so that the checks after the load can use it.
    AudioClipRef clip;
    ASSERT_NO_THROW(clip = AudioClip::Load(entry.path().string()));
    EXPECT_EQ(clip->sampleRate(), 22050);
    EXPECT_EQ(clip->channels(), 1);
    // Catches a clip that has a valid header but next to no sound.
    EXPECT_GT(clip->lengthSeconds(), 0.02);
  }
  // The loop above passes when the folder holds no WAV files at all, so a few clips are asked for
  // by name.
  for (const char* wanted : {"confirm.wav", "goodbye.wav", "pop.wav", "select.wav", "music.wav"})
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / wanted)) << wanted;
}

}  // namespace
