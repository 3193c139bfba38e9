// Sprites and clips read from files: sizes, and errors that name the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/CatType.h"
#include "platform/render/AnimationClips.h"
#include "platform/render/Sprite.h"

using namespace engine;

namespace {

// A scratch folder that lives as long as the object. Its name is built from the running test's
// name, so it must be created inside a test body: current_test_info() is null outside one.
struct TempDir {
  std::filesystem::path path;
  TempDir() {
    path = std::filesystem::temp_directory_path() /
           ("catfoster-sprite-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The same seed and test name give the same path again, so files left by a run that died are
    // cleared first. A leftover absent.svg would otherwise break the case that needs it missing.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
  // Binary mode keeps the line-end bytes of the PNG signature as they are. The temporary stream
  // closes at the end of its statement, so the file is complete before its path is returned.
  // Writing a name again replaces the file.
  std::string Write(const std::string& name, const std::string& bytes) const {
    std::string p = (path / name).string();
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
};

// Signature, chunk length, type, 13 data bytes and a zeroed checksum, 33 bytes in all and no pixel
// data. A PNG made this way loads only while the size is taken from the header, without decoding
// the picture or verifying the checksum.
std::string PngHeader(unsigned w, unsigned h) {
  std::string s = "\x89PNG\r\n\x1a\n";
  // The explicit length keeps the zero bytes; as a plain C string the literal would end at the
  // first one.
  s += std::string("\0\0\0\x0d", 4) + "IHDR";
  // PNG stores numbers with the highest byte first: 300 becomes 00 00 01 2c.
  for (unsigned v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xff);
  s += std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
  return s;
}

const char* kSquare = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><rect width=\"8\" height=\"8\"/></svg>";

}  // namespace

TEST(SpriteLoad, ReadsThePixelSize) {
  TempDir dir;
  struct Case {
    const char* file;
    std::string bytes;
    int w, h;
  };
  // Beyond the plain form: width and height win over a viewBox, may come in either order, in
  // single quotes and with px; a viewBox alone gives the size; stroke-width must not be read as
  // width; and the extension's case does not matter.
  const std::vector<Case> cases = {
      {"plain.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"128\"></svg>", 256, 128},
      {"px.svg", "<?xml version=\"1.0\"?>\n<svg height='1080px' width='1920px' viewBox='0 0 10 10'></svg>", 1920, 1080},
      {"viewbox.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 64 32\"></svg>", 64, 32},
      {"stroke.svg", "<svg stroke-width=\"3\" width=\"40\" height=\"20\"></svg>", 40, 20},
      {"upper.PNG", PngHeader(300, 200), 300, 200},
  };
  for (const Case& c : cases) {
    auto s = Sprite::Load(dir.Write(c.file, c.bytes), 100, {0.5f, 0.1f});
    EXPECT_EQ(s->width(), c.w) << c.file;
    EXPECT_EQ(s->height(), c.h) << c.file;
    // World size is pixels over pixels per unit, so 256 pixels at 100 give 2.56 units.
    EXPECT_FLOAT_EQ(s->WorldSize().x, static_cast<float>(c.w) / 100.0f) << c.file;
    EXPECT_FALSE(s->IsSolid());
  }
}

TEST(SpriteLoad, MissingOrBrokenFilesThrowNamingTheFile) {
  TempDir dir;
  struct Case {
    const char* file;
    std::string bytes;  // none: not written
    bool write;
  };
  // A percentage is no pixel size, so it fails like a missing one. The truncated PNG keeps 15
  // bytes: 8 of signature, 4 of length and 3 of the chunk type, so it ends before the width.
  const std::vector<Case> cases = {
      {"absent.svg", "", false},
      {"absent.png", "", false},
      {"nosize.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>", true},
      {"percent.svg", "<svg width=\"100%\" height=\"100%\"></svg>", true},
      {"notsvg.svg", "hello", true},
      {"truncated.png", PngHeader(10, 10).substr(0, 15), true},
      {"text.png", "not a png at all, really not", true},
      {"picture.jpg", "\xff\xd8\xff", true},
  };
  for (const Case& c : cases) {
    std::string path = c.write ? dir.Write(c.file, c.bytes) : (dir.path / c.file).string();
    try {
      Sprite::Load(path);
      // Records the failure and goes on, so the remaining cases still run.
      ADD_FAILURE() << c.file << " loaded";
    } catch (const AssetError& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
}

TEST(AnimationClips, ReadsFramesByNamingConvention) {
  TempDir dir;
  // Together with the idle frames below, this makes the loader find out for each clip whether its
  // numbering starts at 1 or 0.
  for (int i = 1; i <= 3; ++i) dir.Write("walk_" + std::to_string(i) + ".svg", kSquare);  // numbered from 1
  for (int i = 0; i < 2; ++i) dir.Write("idle_" + std::to_string(i) + ".svg", kSquare);  // numbered from 0
  dir.Write("sit.svg", kSquare);
  // Covers both forms of "frames", a count that leads to numbered files and a list of file names,
  // along with keys that are no clips and must not upset the load.
  std::string json = dir.Write("clips.json", R"({
    "fps": 5, "kinds": ["a", "b"], "canvas": {"width": 8},
    "animations": {
      "walk": {"frames": 3, "fps": 12, "loop": true},
      "idle": {"frames": 2, "loop": false},
      "sit": {"frames": ["sit.svg"]}
    }})");
  ClipLoadOptions options;
  // The 8 pixel square at 4 pixels per unit is 2 units wide, which the check on "sit" relies on.
  options.pixelsPerUnit = 4;
  options.pivot = {0.5f, 0};
  auto clips = LoadAnimationClips(json, dir.path.string(), options);
  ASSERT_EQ(clips.size(), 3u);
  EXPECT_EQ(clips["walk"].frames.size(), 3u);
  EXPECT_FLOAT_EQ(clips["walk"].fps, 12);
  EXPECT_EQ(clips["walk"].frames[0]->path(), (dir.path / "walk_1.svg").string());
  EXPECT_EQ(clips["walk"].frames[2]->path(), (dir.path / "walk_3.svg").string());
  EXPECT_EQ(clips["idle"].frames[0]->path(), (dir.path / "idle_0.svg").string());
  EXPECT_FALSE(clips["idle"].loop);
  EXPECT_FLOAT_EQ(clips["idle"].fps, 5) << "the file's default";
  EXPECT_EQ(clips["sit"].frames.size(), 1u);
  EXPECT_FLOAT_EQ(clips["sit"].frames[0]->WorldSize().x, 2.0f);
  EXPECT_FLOAT_EQ(clips["sit"].frames[0]->pivot().y, 0.0f);
}

TEST(AnimationClips, ErrorsNameTheFile) {
  TempDir dir;
  // The only picture on disk, so a clip of one frame finds its file and must fail for its
  // description alone, while a clip of two lacks walk_1.
  dir.Write("walk_0.svg", kSquare);
  struct Case {
    const char* name;
    std::string json;     // empty: the description file is missing
    std::string mention;  // what the message names
  };
  // 1e300 is past a float's range, whereas 100000 fits and must still be refused; 1e20 is whole
  // but too large for a 64-bit integer. For the 5000 letter name, the message has to carry at
  // least 300 of its letters in a row.
  const std::vector<Case> cases = {
      {"missing description", "", "none.json"},
      {"malformed", "{ not json", "bad.json"},
      {"missing frame", R"({"animations": {"walk": {"frames": 2}}})", "walk_1"},
      {"no frame count", R"({"animations": {"walk": {"fps": 2}}})", "walk"},
      {"fps past float", R"({"animations": {"walk": {"frames": 1, "fps": 1e300}}})", "walk"},
      {"fps past any screen", R"({"animations": {"walk": {"frames": 1, "fps": 100000}}})", "walk"},
      {"default fps not a number", R"({"fps": "fast", "animations": {"walk": {"frames": 1}}})", "d.json"},
      {"default loop not a flag", R"({"loop": "yes", "animations": {"walk": {"frames": 1}}})", "d.json"},
      {"frame count not whole", R"({"animations": {"walk": {"frames": 1e20}}})", "walk"},
      {"name longer than a file name can be",
       R"({"animations": {")" + std::string(5000, 'w') + R"(": {"frames": 1}}})", std::string(300, 'w')},
  };
  for (const Case& c : cases) {
    // Only "malformed" begins with "ma" and goes to bad.json; the other written cases share
    // d.json, each replacing the last.
    std::string file = c.json.empty() ? (dir.path / "none.json").string()
                                      : dir.Write(std::string(c.name[0] == 'm' && c.name[1] == 'a' ? "bad" : "d") + ".json", c.json);
    try {
      LoadAnimationClips(file, dir.path.string());
      ADD_FAILURE() << c.name << " loaded";
    } catch (const AssetError& e) {
      EXPECT_NE(std::string(e.what()).find(c.mention), std::string::npos) << c.name << ": " << e.what();
    }
  }
}

// Every kind of cat the game has: its folder, and every clip the cat plays, all frames read.
TEST(AnimationClips, EveryCatKindInTheContentLoads) {
  const std::filesystem::path content = CATFOSTER_CONTENT_DIR;
  const std::filesystem::path json = content / "animations" / "cat_animations.json";
  ASSERT_TRUE(std::filesystem::is_regular_file(json)) << json << " is missing";
  // The loop follows the game's own list of names, so a kind added there needs its folder and full
  // set of clips before this passes.
  for (std::string_view kind : kCatTypeNames) {
    const std::filesystem::path folder = content / "art" / "cats" / kind;
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder << " is missing";
    // A missing or unreadable frame throws here; nothing catches it, so the test framework fails
    // the test and later kinds go unchecked.
    auto clips = LoadAnimationClips(json.string(), folder.string());
    for (const char* s : {"idle", "walk", "pose1", "pose2", "loaf", "selected", "angry", "happy", "win", "lose"})
      EXPECT_TRUE(clips.count(s)) << kind << " lacks " << s;
  }
}

// content/art/assets.json lists pictures by file, with the pixel size a layout is made for and
// named points on the picture (a portrait's centre on a card, a pointer's tip). A list that no
// longer matches its files would put portraits beside their frames.
TEST(SpriteLoad, EveryListedPictureLoadsAtItsListedSizeWithItsPointsOnIt) {
  const std::string art = std::string(CATFOSTER_CONTENT_DIR) + "/art/";
  std::ifstream in(art + "assets.json");
  ASSERT_TRUE(in) << "no picture list";
  const nlohmann::json list = nlohmann::json::parse(in);
  // With an empty list the loop below would check nothing and the test would pass.
  ASSERT_FALSE(list.at("pictures").empty());
  for (const auto& picture : list.at("pictures")) {
    const std::string file = picture.at("file").get<std::string>();
    SCOPED_TRACE(file);
    SpriteRef sprite;
    ASSERT_NO_THROW(sprite = Sprite::Load(art + file));
    EXPECT_EQ(sprite->width(), picture.at("width").get<int>());
    EXPECT_EQ(sprite->height(), picture.at("height").get<int>());
    // Points are optional. The result is kept in a variable because items() only refers to the
    // object it walks.
    const nlohmann::json points = picture.value("points", nlohmann::json::object());
    for (const auto& [name, point] : points.items()) {
      const float x = point.at(0).get<float>(), y = point.at(1).get<float>();
      // Points are in pixels and both edges count as on the picture: at width 64, x may be 0 or
      // 64.
      EXPECT_TRUE(x >= 0 && x <= static_cast<float>(sprite->width()) && y >= 0 &&
                  y <= static_cast<float>(sprite->height()))
          << name << " at " << x << "," << y << " lies off the picture";
    }
  }
}
