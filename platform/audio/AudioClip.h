#pragma once
#include <memory>
#include <string>

namespace engine {

// A sound loaded from a WAV or OGG file. Loading checks that the file is there and looks
// like what its extension says (a WAV's RIFF header is read for its length); the device
// decodes the samples the first time the clip plays and keeps them.
class AudioClip {
 public:
  // Throws AssetError naming the file when it is missing, unreadable, of another format,
  // or a WAV whose header is broken.
  static std::shared_ptr<AudioClip> Load(const std::string& path);

  // The file name without folder and extension ("purr" for "content/audio/purr.wav").
  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }
  // Length of one pass, from the WAV header. OGG files report 0: their length is not read.
  double lengthSeconds() const { return lengthSeconds_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }

 private:
  std::string path_;
  std::string name_;
  double lengthSeconds_ = 0;
  int sampleRate_ = 0;
  int channels_ = 0;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
