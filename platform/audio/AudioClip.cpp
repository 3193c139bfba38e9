/*
 * Checks a sound file and fills in a clip's description without reading any samples. Load tests
 * the file itself, then lets the extension pick the check: a WAV has its chunks walked for
 * channels, rate and length, while an OGG only has its first four bytes compared. Failures go
 * through Fail, which throws, so a caller gets either a checked clip or an AssetError.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/render/Sprite.h"  // AssetError

namespace engine {

namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& why) {
  throw AssetError("Sound file " + path + ": " + why);
}

// Builds the number from the lowest byte up, as WAV stores it, whatever the machine's byte order:
// 0x44 0xAC 0 0 gives 44100.
std::uint32_t U32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t U16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

std::string LowerExtension(const std::filesystem::path& p) {
  std::string ext = p.extension().string();
  // Taking the character as unsigned char matters, since tolower is undefined for negative values
  // other than EOF.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext;
}

struct WavInfo {
  int channels = 0;
  int sampleRate = 0;
  double seconds = 0;
};

// Walks the RIFF chunks far enough to find the format and the size of the sample data.
WavInfo ReadWavHeader(const std::string& path, std::ifstream& in, std::uint64_t fileSize) {
  unsigned char riff[12];
  if (fileSize < 12 || !in.read(reinterpret_cast<char*>(riff), 12)) Fail(path, "too short to be a WAV file");
  if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0)
    Fail(path, "not a WAV file (no RIFF/WAVE header)");

  bool haveFormat = false;
  std::uint16_t encoding = 0, blockAlign = 0;
  std::uint32_t byteRate = 0;
  WavInfo info;
  std::uint64_t pos = 12;
  while (pos + 8 <= fileSize) {
    unsigned char head[8];
    // Seeks for each chunk, because the previous one was read only in part or not at all.
    in.seekg(static_cast<std::streamoff>(pos));
    if (!in.read(reinterpret_cast<char*>(head), 8)) break;
    // Held in 64 bits, so adding a 32-bit chunk size to the position cannot wrap around in the
    // bounds checks.
    const std::uint64_t size = U32(head + 4);
    const std::uint64_t body = pos + 8;
    if (std::memcmp(head, "fmt ", 4) == 0) {
      if (size < 16 || body + size > fileSize) Fail(path, "broken format chunk");
      unsigned char fmt[16];
      if (!in.read(reinterpret_cast<char*>(fmt), 16)) Fail(path, "broken format chunk");
      encoding = U16(fmt);
      info.channels = U16(fmt + 2);
      // A rate of 2^31 or more turns negative in this cast and is refused by the test below.
      info.sampleRate = static_cast<int>(U32(fmt + 4));
      byteRate = U32(fmt + 8);
      blockAlign = U16(fmt + 12);
      // PCM, MS ADPCM, IEEE float, A-law, mu-law, IMA ADPCM, extensible.
      static constexpr std::array<std::uint16_t, 7> kDecodable{1, 2, 3, 6, 7, 0x11, 0xFFFE};
      if (std::find(kDecodable.begin(), kDecodable.end(), encoding) == kDecodable.end())
        Fail(path, "unsupported WAV encoding " + std::to_string(encoding));
      if (info.channels == 0 || info.sampleRate <= 0 || byteRate == 0 || blockAlign == 0)
        Fail(path, "format chunk with zero channels, rate or block size");
      haveFormat = true;
    } else if (std::memcmp(head, "data", 4) == 0) {
      // The length needs byteRate from the format chunk, so that chunk has to come first.
      if (!haveFormat) Fail(path, "sample data before the format chunk");
      if (body + size > fileSize) Fail(path, "sample data cut short (file truncated?)");
      // 88200 bytes at 176400 bytes per second give 0.5 seconds. byteRate was checked to be
      // nonzero.
      info.seconds = static_cast<double>(size) / byteRate;
      return info;
    }
    // A 5-byte chunk at 12 has its body at 20 and one pad byte, so the next starts at 26.
    pos = body + size + (size & 1);  // chunks are padded to an even size
  }
  Fail(path, haveFormat ? "no sample data chunk" : "no format chunk");
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  namespace fs = std::filesystem;
  // With an error code the filesystem calls do not throw their own exceptions, and Fail can report
  // the path instead.
  std::error_code ec;
  const fs::path p(path);
  if (!fs::is_regular_file(p, ec)) Fail(path, "missing");
  const std::uint64_t size = fs::file_size(p, ec);
  if (ec) Fail(path, "cannot read its size");
  std::ifstream in(p, std::ios::binary);
  if (!in) Fail(path, "cannot be opened");

  auto clip = std::make_shared<AudioClip>();
  clip->path_ = path;
  clip->name_ = p.stem().string();
  const std::string ext = LowerExtension(p);
  if (ext == ".wav") {
    WavInfo info = ReadWavHeader(path, in, size);
    clip->channels_ = info.channels;
    clip->sampleRate_ = info.sampleRate;
    clip->lengthSeconds_ = info.seconds;
  } else if (ext == ".ogg") {
    char magic[4];
    if (!in.read(magic, 4) || std::memcmp(magic, "OggS", 4) != 0) Fail(path, "not an OGG file");
  } else {
    Fail(path, "not a WAV or OGG file");
  }
  return clip;
}

}  // namespace engine
