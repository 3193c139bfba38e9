// Writes small sound files into a scratch folder for the audio tests.
#pragma once
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace audiotest {

// Low byte first whatever the host's byte order, as RIFF files need: 22050 is 0x5622 and is
// written as 22 56.
inline void PutU16(std::string& s, std::uint16_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}
inline void PutU32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
// `id` must be exactly four characters. The size counts the body without the padding byte that
// keeps chunks on even offsets: a 3-byte body stores size 3 and takes 12 bytes in all.
inline std::string Chunk(const std::string& id, const std::string& body) {
  std::string s = id;
  PutU32(s, static_cast<std::uint32_t>(body.size()));
  s += body;
  if (body.size() % 2) s.push_back('\0');
  return s;
}
inline std::string FormatBody(int rate, int channels, int bits, std::uint16_t encoding = 1) {
  std::string f;
  // Bytes for one sample frame over all channels: mono 16-bit gives 2, so 22050 Hz makes 44100
  // bytes a second.
  const int block = channels * bits / 8;
  PutU16(f, encoding);
  PutU16(f, static_cast<std::uint16_t>(channels));
  PutU32(f, static_cast<std::uint32_t>(rate));
  PutU32(f, static_cast<std::uint32_t>(rate * block));
  PutU16(f, static_cast<std::uint16_t>(block));
  PutU16(f, static_cast<std::uint16_t>(bits));
  return f;
}
inline std::string Riff(const std::string& chunks) {
  std::string s = "RIFF";
  // The 4 is for "WAVE"; the "RIFF" tag and this size field itself are not counted.
  PutU32(s, static_cast<std::uint32_t>(4 + chunks.size()));
  return s + "WAVE" + chunks;
}
// A silent PCM WAV of `frames` sample frames; `before` goes ahead of the format chunk.
inline std::string Wav(int rate, int channels, int bits, int frames, const std::string& before = "") {
  return Riff(before + Chunk("fmt ", FormatBody(rate, channels, bits)) +
              Chunk("data", std::string(static_cast<std::size_t>(frames * channels * bits / 8), '\0')));
}

// A scratch folder removed with its contents at the end of the test.
class ScratchDir {
 public:
  ScratchDir() {
    // The counter separates folders within one process and the process id separates test programs
    // running side by side.
    static int counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("catfoster-audio-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    // With an error code remove_all reports a failed removal instead of throwing, which in a
    // destructor would end the program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  // A copy would remove the folder while the other object still uses it.
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::string p = (path_ / name).string();
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the path is returned.
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
  std::string PathOf(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace audiotest
