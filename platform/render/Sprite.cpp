/*
 * Learns a sprite's pixel size from the start of an SVG or PNG file without decoding the picture.
 * Load reads the head, picks a parser by file extension and builds the Sprite only once the size
 * and the pixels-per-unit pass their checks. The parsers return nothing for content they cannot
 * use, and Load turns that into an AssetError naming the path. Solid skips files altogether and
 * replaces unusable numbers with defaults instead of throwing.
 */
#include "platform/render/Sprite.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string_view>

namespace engine {

namespace {

constexpr std::size_t kHeadBytes = 4096;
// Limits the whole read, head included, to 1 MiB.
constexpr std::size_t kMaxRootElementBytes = std::size_t{1} << 20;

std::string Lower(std::string s) {
  // The cast to unsigned char matters: tolower is undefined for negative values, which bytes of a
  // non-ASCII path can be where char is signed.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool EndsWith(const std::string& s, const std::string& suffix) {
  // The length is compared first because the subtraction would wrap around for a string shorter
  // than the suffix.
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The value of attribute `name` inside the tag text `tag`, or none.
std::optional<std::string> Attribute(std::string_view tag, std::string_view name) {
  std::size_t pos = 0;
  while ((pos = tag.find(name, pos)) != std::string_view::npos) {
    // The name must follow whitespace, so that "width" is not matched inside "stroke-width". The
    // search then goes on behind the false match.
    bool startsWord = pos > 0 && std::isspace(static_cast<unsigned char>(tag[pos - 1]));
    std::size_t p = pos + name.size();
    while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
    if (startsWord && p < tag.size() && tag[p] == '=') {
      ++p;
      while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
      if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
        char quote = tag[p];
        std::size_t end = tag.find(quote, p + 1);
        // A value whose quote never closes counts as no attribute.
        if (end == std::string_view::npos) return std::nullopt;
        return std::string(tag.substr(p + 1, end - p - 1));
      }
    }
    pos += name.size();
  }
  return std::nullopt;
}

// A length in pixels ("256", "256px", "256.0"); other units and percentages are refused.
std::optional<float> PixelLength(const std::string& text) {
  char* end = nullptr;
  float v = std::strtof(text.c_str(), &end);
  // strtof stops at the first character it cannot use: "256px" gives 256 and leaves "px", while
  // "50%" leaves "%" and is refused below. Writing the test as !(v > 0) also turns away NaN.
  if (end == text.c_str() || !(v > 0)) return std::nullopt;
  std::string unit(end);
  if (!unit.empty() && unit != "px") return std::nullopt;
  return v;
}

struct PixelSize {
  int width = 0, height = 0;
};

// Reads the root element's width and height, falling back to the viewBox size.
std::optional<PixelSize> SvgSize(const std::string& text) {
  std::size_t start = text.find("<svg");
  if (start == std::string::npos) return std::nullopt;
  std::size_t end = text.find('>', start);
  if (end == std::string::npos) return std::nullopt;
  // Covers what lies between "<svg" and the first ">". It is a view into `text`, so it must not
  // outlive it.
  std::string_view tag(text.data() + start + 4, end - start - 4);
  auto w = Attribute(tag, "width");
  auto h = Attribute(tag, "height");
  std::optional<float> pw = w ? PixelLength(*w) : std::nullopt;
  std::optional<float> ph = h ? PixelLength(*h) : std::nullopt;
  // Each missing dimension is filled in on its own: a width of 100 without a height, and a viewBox
  // of "0 0 24 48", give 100 by 48.
  if (!pw || !ph) {
    auto box = Attribute(tag, "viewBox");
    if (!box) return std::nullopt;
    float x = 0, y = 0, bw = 0, bh = 0;
    std::string b = *box;
    for (char& c : b)
      if (c == ',') c = ' ';
    const char* p = b.c_str();
    char* e = nullptr;
    // Each read resumes where the last one stopped. When no number is left strtof returns 0, so a
    // viewBox with only three numbers ends with a height of 0 and is refused.
    x = std::strtof(p, &e), p = e;
    y = std::strtof(p, &e), p = e;
    bw = std::strtof(p, &e), p = e;
    bh = std::strtof(p, &e);
    (void)x, (void)y;
    if (!(bw > 0) || !(bh > 0)) return std::nullopt;
    if (!pw) pw = bw;
    if (!ph) ph = bh;
  }
  // Adding a half before the cut rounds to the nearest pixel: 99.6 becomes 100.
  return PixelSize{static_cast<int>(*pw + 0.5f), static_cast<int>(*ph + 0.5f)};
}

std::uint32_t BigEndian32(const unsigned char* p) {
  // The bytes are widened before shifting so that the top one cannot run into an int's sign bit.
  // Bytes 0, 0, 1, 44 give 300.
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The IHDR chunk right after the signature holds width and height.
std::optional<PixelSize> PngSize(const std::string& bytes) {
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // Signature 8, chunk length 4, chunk type 4, width 4 and height 4 make 24 bytes, so the reads
  // below stay inside the buffer.
  if (bytes.size() < 24) return std::nullopt;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  for (int i = 0; i < 8; ++i)
    if (p[i] != kSignature[i]) return std::nullopt;
  if (bytes.compare(12, 4, "IHDR") != 0) return std::nullopt;
  std::uint32_t w = BigEndian32(p + 16), h = BigEndian32(p + 20);
  // The upper limit also keeps the casts to int in range.
  if (w == 0 || h == 0 || w > 65535 || h > 65535) return std::nullopt;
  return PixelSize{static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Load(const std::string& path, float pixelsPerUnit, Vector2 pivot) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw AssetError("sprite file " + path + " is missing or cannot be read");
  // The size sits at the start of the file (PNG header, SVG root element): reading the
  // head is enough, and start-up loads many frames.
  std::string bytes(kHeadBytes, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A file shorter than the head leaves the stream in a failed state, but gcount still tells how
  // much arrived; the zero filling behind it is cut off.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  // A search starting at npos finds nothing, so a head without "<svg", for example behind a long
  // leading comment, also leads to reading on.
  if (bytes.size() == kHeadBytes && bytes.find('>', bytes.find("<svg")) == std::string::npos) {
    // The root element goes on past the head: read on, as far as any real one could reach.
    std::string more(kMaxRootElementBytes - kHeadBytes, '\0');
    in.read(more.data(), static_cast<std::streamsize>(more.size()));
    bytes.append(more, 0, static_cast<std::size_t>(in.gcount()));
  }

  std::string lower = Lower(path);
  std::optional<PixelSize> size;
  if (EndsWith(lower, ".svg")) {
    size = SvgSize(bytes);
    if (!size) throw AssetError("sprite file " + path + " is not an SVG with a pixel width and height");
  } else if (EndsWith(lower, ".png")) {
    size = PngSize(bytes);
    if (!size) throw AssetError("sprite file " + path + " is not a readable PNG");
  } else {
    throw AssetError("sprite file " + path + " is neither an SVG nor a PNG");
  }
  // WorldSize divides by this value; the negated test catches NaN too.
  if (!(pixelsPerUnit > 0)) throw AssetError("sprite file " + path + " was given a pixels-per-unit of zero or less");

  auto sprite = std::make_shared<Sprite>();
  sprite->path_ = path;
  sprite->width_ = size->width;
  sprite->height_ = size->height;
  sprite->pixelsPerUnit_ = pixelsPerUnit;
  sprite->pivot_ = pivot;
  return sprite;
}

// Leaves the path empty, which is what IsSolid tests. A width or height of zero or less becomes 1,
// and such a pixels-per-unit becomes 100.
std::shared_ptr<Sprite> Sprite::Solid(int width, int height, float pixelsPerUnit) {
  auto sprite = std::make_shared<Sprite>();
  sprite->width_ = width > 0 ? width : 1;
  sprite->height_ = height > 0 ? height : 1;
  sprite->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
  return sprite;
}

}  // namespace engine
