/*
 * Turns the text form of a recorded run into a ReplayScript and back, and hands a script's events
 * out frame by frame. Reading goes line by line through Parser, which gathers errors with their
 * lines, then makes the checks that need the whole text and sorts the events; a script comes out
 * when there are no errors. Writing merges frame times and events in frame order and folds steady
 * mouse movement into path lines. The cursor at the end relies on the sorted order: for a given
 * frame it is asked for the input first, then for the checks, and it moves forward only.
 */
#include "platform/replay/ReplayScript.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <set>

#include "platform/replay/Base64.h"

namespace engine {

namespace {

using Kind = ReplayEvent::Kind;

// At this count Run stops reading lines and Fail drops what comes after, so a file that is not a
// script at all gives a short list and not one entry per line.
constexpr std::size_t kMaxErrors = 100;
// Limits both the moves in one path line and the frames it spans: a path that starts at frame 100
// reaches frame 159 at the latest.
constexpr std::int64_t kMouseMovesPerPathLine = 60;  // frames
// Moves at frames 10 and 14 have three quiet frames between them and share a path; moves at 10 and
// 15 have four and do not.
constexpr std::int64_t kMaxPathGap = 3;               // frames

// Words of the event lines, by kind.
constexpr std::array<std::pair<Kind, std::string_view>, 22> kEventWords = {{
    {Kind::Clock, "clock"},
    {Kind::MouseMove, "mouse-move"},
    {Kind::MouseDown, "mouse-down"},
    {Kind::MouseUp, "mouse-up"},
    {Kind::Wheel, "wheel"},
    {Kind::TouchBegin, "touch-begin"},
    {Kind::TouchMove, "touch-move"},
    {Kind::TouchEnd, "touch-end"},
    {Kind::TouchCancel, "touch-cancel"},
    {Kind::KeyDown, "key-down"},
    {Kind::KeyUp, "key-up"},
    {Kind::PadDown, "pad-down"},
    {Kind::PadUp, "pad-up"},
    {Kind::PadAxis, "pad-axis"},
    {Kind::Text, "text"},
    {Kind::Pause, "pause"},
    {Kind::Focus, "focus"},
    {Kind::Quit, "quit"},
    {Kind::Screenshot, "screenshot"},
    {Kind::Expect, "expect"},
    {Kind::ExpectShown, "expect-shown"},
    {Kind::Check, "check"},
}};

// ParseFrame searches the same table the other way round. A kind without an entry would be written
// as "?", which the parser refuses as an unknown event, so a new kind needs its word in the table.
std::string_view WordOf(Kind kind) {
  for (auto& [k, word] : kEventWords)
    if (k == kind) return word;
  return "?";
}

// The position is the button number stored in the event: left is 0, right is 1, middle is 2.
// Reading and writing both index by it, so the order must stay.
constexpr std::array<std::string_view, 3> kButtonNames = {"left", "right", "middle"};

// SDL's game-controller button and axis names.
constexpr std::array<std::string_view, 21> kPadButtons = {
    "a",          "b",           "x",        "y",       "back",     "guide",    "start",
    "leftstick",  "rightstick",  "leftshoulder", "rightshoulder", "dpup", "dpdown", "dpleft",
    "dpright",    "misc1",       "paddle1",  "paddle2", "paddle3",  "paddle4",  "touchpad"};
constexpr std::array<std::string_view, 6> kPadAxes = {"leftx", "lefty", "rightx", "righty", "lefttrigger",
                                                       "righttrigger"};

struct Token {
  // A view into the text being parsed, not a copy; it holds for as long as that text does.
  std::string_view text;
  // Lets a caller go back to the raw line from this word on, with the spaces between later words
  // kept as they were written.
  std::size_t start = 0;  // offset in the line
};

// No line takes more than a few words before its free text (a mouse path's numbers are read
// one by one instead), so only the first ones are kept: a line of millions of words costs no
// more than a short one.
constexpr std::size_t kTokensKept = 8;

// A result of kTokensKept words means that many or more. The exact counts tested by the parser are
// all smaller, so a line with too many words still fails them.
std::vector<Token> Tokenize(std::string_view line) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < line.size() && tokens.size() < kTokensKept) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    tokens.push_back({line.substr(start, i - start), start});
  }
  return tokens;
}

// The last word of a line (empty when it has none).
std::string_view LastToken(std::string_view line) {
  std::size_t end = line.size();
  while (end > 0 && (line[end - 1] == ' ' || line[end - 1] == '\t')) --end;
  // The search runs backwards from the end because Tokenize may have dropped the last word of a
  // long line.
  std::size_t start = end;
  while (start > 0 && line[start - 1] != ' ' && line[start - 1] != '\t') --start;
  // The result points into `line` itself; ParseEvent subtracts the two data pointers to find where
  // the word starts.
  return line.substr(start, end - start);
}

// The whole string must be the number: "12x" stops short of the end and an empty string has no
// digits, so both give none. So do a leading "+" and a value that does not fit T. For an unsigned
// T a minus sign is refused too, which keeps a seed of "-1" from wrapping round.
template <class T>
std::optional<T> ParseInt(std::string_view s) {
  T value{};
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

std::optional<float> ParseFloat(std::string_view s) {
  float value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
  // from_chars accepts "inf" and "nan" as numbers, so they are turned away here; the range tests
  // of the callers then deal with ordinary numbers.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// to_chars without a precision gives the shortest text that reads back as the same float, such as
// "0.1" for 0.1f. Frame times and points therefore survive writing and reading bit for bit, and
// the locale has no say in the decimal point.
std::string FormatFloat(float v) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : "0";
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Values that run to the end of the line: "%XX" stands for a byte ("%23" for "#", "%25"
// for "%", "%20" for a space at either end).
std::optional<std::string> PercentDecode(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out += s[i];
      continue;
    }
    // Both digits must lie inside the string: in "%41" the last one is at index 2 of 3 characters,
    // while "%4" ends too early and is refused.
    if (i + 2 >= s.size()) return std::nullopt;
    const int hi = HexValue(s[i + 1]), lo = HexValue(s[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // For "%41" this is 4 * 16 + 1 = 65, the letter "A".
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return out;
}

// Escapes what would not survive the way back through ParseLine: "#" starts a comment, a newline
// ends the line, and spaces at the ends are trimmed or taken as separators. " a#" becomes
// "%20a%23". Spaces inside stay as they are, and so do bytes from 0x80 up, which keeps UTF-8 text
// readable.
std::string PercentEncode(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Where char is signed, a UTF-8 byte would be negative and pass the test for control
    // characters below.
    const auto c = static_cast<unsigned char>(s[i]);
    const bool edgeSpace = c == ' ' && (i == 0 || i + 1 == s.size());
    if (c < 0x20 || c == 0x7f || c == '#' || c == '%' || edgeSpace) {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// Meant for text that is still encoded: a space written as "%20" is not yet a space here and is
// kept.
std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// "YYYY-MM-DDTHH:MM:SS", a real calendar date.
std::optional<LocalDateTime> ParseClock(std::string_view s) {
  // With the length and the separators settled, the fixed offsets below are all inside the string.
  if (s.size() != 19 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || s[16] != ':') return std::nullopt;
  auto num = [&](std::size_t at, std::size_t len) -> std::optional<int> {
    // ParseInt<int> alone would take a sign, so "-5" could pass as two characters of minutes.
    for (std::size_t i = at; i < at + len; ++i)
      if (s[i] < '0' || s[i] > '9') return std::nullopt;
    return ParseInt<int>(s.substr(at, len));
  };
  auto y = num(0, 4), mo = num(5, 2), d = num(8, 2), h = num(11, 2), mi = num(14, 2), se = num(17, 2);
  if (!y || !mo || !d || !h || !mi || !se) return std::nullopt;
  // Hours, minutes and seconds need no lower bound, since num lets nothing but digits through.
  if (*y < 1 || *mo < 1 || *mo > 12 || *d < 1 || *h > 23 || *mi > 59 || *se > 59) return std::nullopt;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // By the Gregorian rule 2024 and 2000 are leap years and 1900 is not; in a leap year February
  // gets its 29th day below.
  const bool leap = (*y % 4 == 0 && *y % 100 != 0) || *y % 400 == 0;
  const int days = kDays[*mo - 1] + (*mo == 2 && leap ? 1 : 0);
  if (*d > days) return std::nullopt;
  return LocalDateTime::FromCivil(*y, *mo, *d, *h, *mi, *se);
}

std::string FormatClock(LocalDateTime t) {
  LocalDateTime::Civil c = t.ToCivil();
  char buf[40];
  // The zero padding gives the fixed 19 characters that ParseClock asks for, for years up to 9999.
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute, c.second);
  return buf;
}

std::optional<std::uint64_t> ParseHexDigest(std::string_view s) {
  // Sixteen digits of four bits fill the 64 bits exactly, so the shifts below push no digit out,
  // and a digest that was cut short is not taken for a smaller number.
  if (s.size() != 16) return std::nullopt;
  std::uint64_t v = 0;
  for (char c : s) {
    const int h = HexValue(c);
    if (h < 0) return std::nullopt;
    v = (v << 4) | static_cast<std::uint64_t>(h);
  }
  return v;
}

// A screenshot goes to a plain file name in the current folder: a script sent by someone
// else must not be able to write anywhere else.
bool IsPlainPngName(std::string_view name) {
  // The length 3 is given because the NUL is one of the refused characters, and a view made from
  // the literal alone would stop before it. The name arrives already decoded, so a slash written
  // as "%2F" is found as well. Five characters is the least that leaves one in front of ".png".
  if (name.size() < 5 || name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return false;
  std::string lower(name.substr(name.size() - 4));
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower == ".png" && name[0] != '.';
}

bool IsExpectPath(std::string_view path) {
  // name, or name[index]
  std::size_t i = 0;
  while (i < path.size() && (std::isalnum(static_cast<unsigned char>(path[i])) || path[i] == '_')) ++i;
  if (i == 0) return false;
  if (i == path.size()) return true;
  if (path[i] != '[' || path.back() != ']') return false;
  // For "names[1]" the bracket is at 5 of 8 characters, so the middle is one character from 6 on.
  // Empty brackets, a negative index or one too large for 32 bits all end up below 0 and are
  // refused.
  return ParseInt<std::int32_t>(path.substr(i + 1, path.size() - i - 2)).value_or(-1) >= 0;
}

// The frame count of the end line when the script's last line with text is one; read before
// the rest, so that a range past the end is refused before anything is made for it.
std::optional<std::int64_t> DeclaredEnd(std::string_view text) {
  // Walks the lines from the back, with `end` just past the current one. Empty lines and lines
  // holding nothing but a comment are passed over; the first with words decides.
  std::size_t end = text.size();
  while (true) {
    const std::size_t nl = end == 0 ? std::string_view::npos : text.rfind('\n', end - 1);
    std::string_view line = text.substr(nl == std::string_view::npos ? 0 : nl + 1, end - (nl == std::string_view::npos ? 0 : nl + 1));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Cuts the line the way ParseLine does, so that both agree on which lines have text.
    if (std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const std::vector<Token> tokens = Tokenize(line);
    if (!tokens.empty()) {
      // None means that the early test in ParseMousePath is skipped; Finish still compares the
      // paths with the end line that was parsed.
      if (tokens[0].text != "end" || tokens.size() < 2) return std::nullopt;
      return ParseInt<std::int64_t>(tokens[1].text);
    }
    if (nl == std::string_view::npos) return std::nullopt;
    end = nl;
  }
}

constexpr int kMaxScreenshots = 100;

// Reads one text. The fields carry state from line to line and are not reset, and Run moves the
// results out, so each Parse makes a new one.
class Parser {
 public:
  ReplayScript::ParseResult Run(std::string_view text) {
    declaredEnd_ = DeclaredEnd(text);
    std::size_t pos = 0;
    int lineNumber = 0;
    // The test is <= so that an empty text still counts as one line, and so does what follows a
    // final newline.
    while (pos <= text.size() && errors_.size() < kMaxErrors) {
      std::size_t nl = text.find('\n', pos);
      std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
      ++lineNumber;
      ParseLine(line, lineNumber);
      if (nl == std::string_view::npos) break;
      pos = nl + 1;
    }
    Finish(std::max(1, lastLineWithText_));
    ReplayScript::ParseResult result;
    result.errors = std::move(errors_);
    // One error is enough to withhold the script, so a caller never gets a half-read one.
    if (result.errors.empty()) result.script = std::move(script_);
    return result;
  }

 private:
  void Fail(int line, std::string message) {
    if (errors_.size() < kMaxErrors) errors_.push_back({line, std::move(message)});
  }

  void ParseLine(std::string_view raw, int n) {
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    // The comment is cut off before anything is decoded, which is why a "#" inside a value has to
    // be written "%23".
    if (std::size_t hash = raw.find('#'); hash != std::string_view::npos) raw = raw.substr(0, hash);
    // Kept next to the tokens, whose offsets count from the start of this cut line.
    line_ = raw;
    tokens_ = Tokenize(raw);
    if (tokens_.empty()) return;
    lastLineWithText_ = n;
    const std::string_view word = tokens_[0].text;
    if (!sawVersion_) {
      if (word != "catfoster-replay") return Fail(n, "the first line must be \"catfoster-replay 1\"");
      // Set before the number is tested, so a wrong version is reported once and the following
      // lines are still read as lines of the script.
      sawVersion_ = true;
      if (tokens_.size() != 2 || ParseInt<int>(tokens_[1].text) != ReplayScript::kVersion)
        return Fail(n, "this game reads version 1 of the format only");
      return;
    }
    if (ended_) return Fail(n, "nothing may follow the end line");
    if (word == "seed" || word == "scene" || word == "clock" || word == "start-save" || word == "start-settings")
      return ParseHeader(word, n);
    if (word == "frame") return ParseFrame(n);
    if (word == "frames") return ParseFrames(n);
    if (word == "end") return ParseEnd(n);
    if (word == "catfoster-replay") return Fail(n, "the version line must be the first line only");
    Fail(n, "unknown line \"" + std::string(word) + "\"");
  }

  void ParseHeader(std::string_view word, int n) {
    if (inFrames_) return Fail(n, std::string(word) + " must come before the first frame line");
    // The name is noted before its value is looked at: a header line with a bad value is reported
    // for that value and Finish does not call it missing as well.
    if (!seen_.insert(std::string(word)).second) return Fail(n, std::string(word) + " is given twice");
    if (tokens_.size() != 2) return Fail(n, std::string(word) + " takes one value");
    std::string_view v = tokens_[1].text;
    if (word == "seed") {
      auto seed = ParseInt<std::uint64_t>(v);
      if (!seed) return Fail(n, "seed must be a whole number from 0 to 18446744073709551615");
      script_.seed = *seed;
    } else if (word == "scene") {
      auto scene = ParseInt<int>(v);
      if (!scene || *scene < 0) return Fail(n, "scene must be a build index (0 or more)");
      script_.scene = *scene;
    } else if (word == "clock") {
      auto clock = ParseClock(v);
      if (!clock) return Fail(n, "clock must be a date and time as YYYY-MM-DDTHH:MM:SS");
      script_.clock = *clock;
    } else {
      auto& slot = word == "start-save" ? script_.startSave : script_.startSettings;
      // Tested before decoding because the four letters are well-formed base64 themselves. The
      // slot stays empty, and Write turns an empty slot back into "none".
      if (v == "none") return;
      auto bytes = Base64::Decode(v);
      if (!bytes) return Fail(n, std::string(word) + " must be base64 or \"none\"");
      slot = std::move(*bytes);
    }
  }

  std::optional<std::int64_t> FrameNumber(std::string_view s, int n) {
    auto f = ParseInt<std::int64_t>(s);
    // Frames count from 1. The message spells the upper limit out in digits, so it has to change
    // together with kMaxFrame.
    if (!f || *f < 1 || *f > ReplayScript::kMaxFrame) {
      Fail(n, "\"" + std::string(s) + "\" is not a frame number (1 to 1000000000)");
      return std::nullopt;
    }
    return f;
  }

  // Frames may repeat but not go back. A range is placed by its first frame, so "frame 20 key-down
  // a" may follow "frames 10-50 mouse-path". The first call also closes the header, even when the
  // frame turns out to be out of order.
  bool InOrder(std::int64_t frame, int n) {
    inFrames_ = true;
    if (frame < lastFrame_) {
      Fail(n, "frame " + std::to_string(frame) + " comes after frame " + std::to_string(lastFrame_) +
                  "; lines must be in frame order");
      return false;
    }
    lastFrame_ = frame;
    return true;
  }

  std::optional<float> DeltaTime(std::string_view s, int n) {
    auto dt = ParseFloat(s);
    if (!dt || !(*dt > 0) || *dt > ReplayScript::kMaxDeltaTime) {
      Fail(n, "dt must be a number of seconds above 0 and at most 1");
      return std::nullopt;
    }
    return dt;
  }

  // Keeps the runs sorted and apart, as the binary search in ReplayScript::DeltaTime needs.
  // Comparing with the last run is enough because each new one starts after it: with frames 5-9
  // given, frame 9 is refused and frame 10 is taken.
  void AddDeltaTimes(std::int64_t first, std::int64_t last, float dt, int n) {
    if (!script_.deltaTimes.empty() && first <= script_.deltaTimes.back().last)
      return Fail(n, "frame " + std::to_string(first) + " already has its dt");
    script_.deltaTimes.push_back({first, last, dt});
    // Grows in step with script_.deltaTimes, so that Finish can name the line of run i.
    dtLines_.push_back(n);
  }

  void ParseFrames(int n) {
    if (tokens_.size() < 3) return Fail(n, "frames takes a range A-B and what happens in it");
    std::string_view range = tokens_[1].text;
    // Splits at the first dash, so "5--3" leaves "-3" as the second number, which FrameNumber
    // refuses.
    std::size_t dash = range.find('-');
    if (dash == std::string_view::npos) return Fail(n, "frames takes a range written A-B");
    auto first = FrameNumber(range.substr(0, dash), n);
    auto last = FrameNumber(range.substr(dash + 1), n);
    if (!first || !last) return;
    if (*last < *first) return Fail(n, "the range " + std::string(range) + " runs backwards");
    if (!InOrder(*first, n)) return;
    if (tokens_[2].text == "dt") {
      if (tokens_.size() != 4) return Fail(n, "frames A-B dt takes one number of seconds");
      if (auto dt = DeltaTime(tokens_[3].text, n)) AddDeltaTimes(*first, *last, *dt, n);
      return;
    }
    if (tokens_[2].text == "mouse-path") return ParseMousePath(*first, *last, n);
    Fail(n, "frames A-B takes \"dt\" or \"mouse-path\"");
  }

  // The points of `frames first-last mouse-path X Y ...`, read one number at a time into the
  // compact path: no word list and no event per frame, whatever the line's length.
  void ParseMousePath(std::int64_t first, std::int64_t last, int n) {
    if (declaredEnd_ && last > *declaredEnd_)
      return Fail(n, "frame " + std::to_string(last) + " is past the end (" + std::to_string(*declaredEnd_) + " frames)");
    // Both ends count: frames 10-12 are 3 frames and take 6 numbers.
    const std::int64_t count = last - first + 1;
    auto wrongCount = [&] {
      Fail(n, "mouse-path for " + std::to_string(count) + " frames takes " + std::to_string(2 * count) +
                  " numbers, one point per frame");
    };
    std::string_view rest = line_.substr(tokens_[2].start + tokens_[2].text.size());
    MousePathRun path;
    path.first = first;
    path.line = n;
    // Each point takes at least four characters ("1 2 "), which bounds what is reserved.
    path.points.reserve(static_cast<std::size_t>(std::min<std::int64_t>(count, static_cast<std::int64_t>(rest.size() / 4 + 1))));
    // Holds the X of a point until its Y has been read; empty between points.
    std::optional<float> x;
    std::size_t i = 0;
    while (true) {
      while (i < rest.size() && (rest[i] == ' ' || rest[i] == '\t')) ++i;
      if (i >= rest.size()) break;
      const std::size_t start = i;
      while (i < rest.size() && rest[i] != ' ' && rest[i] != '\t') ++i;
      std::optional<float> number = ParseFloat(rest.substr(start, i - start));
      if (!number) return Fail(n, "mouse-path points must be numbers");
      if (!x) {
        x = number;
        continue;
      }
      // Tested before adding, so a line with too many points is given up at the first extra one
      // and the path never grows past its range.
      if (static_cast<std::int64_t>(path.points.size()) == count) return wrongCount();
      path.points.push_back({*x, *number});
      x.reset();
    }
    // An X still waiting here means an odd number of values.
    if (x || static_cast<std::int64_t>(path.points.size()) != count) return wrongCount();
    script_.mousePaths.push_back(std::move(path));
  }

  void ParseFrame(int n) {
    if (tokens_.size() < 3) return Fail(n, "frame takes a frame number and what happens in it");
    auto frame = FrameNumber(tokens_[1].text, n);
    if (!frame || !InOrder(*frame, n)) return;
    const std::string_view word = tokens_[2].text;
    if (word == "dt") {
      if (tokens_.size() != 4) return Fail(n, "frame N dt takes one number of seconds");
      if (auto dt = DeltaTime(tokens_[3].text, n)) AddDeltaTimes(*frame, *frame, *dt, n);
      return;
    }
    auto kind = std::find_if(kEventWords.begin(), kEventWords.end(), [&](auto& p) { return p.second == word; });
    if (kind == kEventWords.end()) return Fail(n, "unknown event \"" + std::string(word) + "\"");
    ReplayEvent e;
    e.frame = *frame;
    e.kind = kind->first;
    e.line = n;
    // The event is kept only when all of its values were good. Its line goes with it, for the
    // errors in Finish and for the order within a frame.
    if (ParseEvent(e, n)) script_.events.push_back(std::move(e));
  }

  // The text from token `index` to the end of the line, decoded; false (with the error) when
  // it is missing or badly escaped.
  bool RestOfLine(std::size_t index, std::string* out, int n, std::string_view what) {
    if (tokens_.size() <= index) {
      Fail(n, std::string(what) + " is missing");
      return false;
    }
    // Taken from the raw line and not from the tokens, so runs of spaces and words beyond
    // kTokensKept are kept. Trimming comes before decoding, or a final "%20" would be lost.
    auto decoded = PercentDecode(TrimRight(line_.substr(tokens_[index].start)));
    if (!decoded) {
      Fail(n, std::string(what) + " has a % not followed by two hex digits");
      return false;
    }
    *out = std::move(*decoded);
    return true;
  }

  // Reads the words `at` and `at + 1` without testing that they exist; callers run Count first.
  bool Point(std::size_t at, Vector2* out, int n) {
    auto x = ParseFloat(tokens_[at].text), y = ParseFloat(tokens_[at + 1].text);
    if (!x || !y) {
      Fail(n, "a point is two numbers X Y");
      return false;
    }
    *out = {*x, *y};
    return true;
  }

  bool Count(std::size_t min, std::size_t max, int n, std::string_view usage) {
    // Leaves out "frame", the number and the event's word. ParseFrame has made sure of those
    // three, so the subtraction cannot wrap.
    const std::size_t args = tokens_.size() - 3;
    if (args < min || args > max) {
      Fail(n, "usage: frame N " + std::string(usage));
      return false;
    }
    return true;
  }

  bool ZeroOrOne(std::string_view s, bool* out, int n) {
    if (s != "0" && s != "1") {
      Fail(n, "expected 0 or 1, not \"" + std::string(s) + "\"");
      return false;
    }
    *out = s == "1";
    return true;
  }

  // Fills in what belongs to the event's kind; frame, kind and line are set already. False keeps
  // the event out of the script. WriteEvent writes the same forms, so a change to one needs the
  // matching change in the other.
  bool ParseEvent(ReplayEvent& e, int n) {
    switch (e.kind) {
      case Kind::Clock: {
        if (!Count(1, 1, n, "clock YYYY-MM-DDTHH:MM:SS")) return false;
        auto clock = ParseClock(tokens_[3].text);
        if (!clock) {
          Fail(n, "clock must be a date and time as YYYY-MM-DDTHH:MM:SS");
          return false;
        }
        e.clock = *clock;
        return true;
      }
      case Kind::MouseMove:
        return Count(2, 2, n, "mouse-move X Y") && Point(3, &e.point, n);
      case Kind::MouseDown:
      case Kind::MouseUp: {
        if (!Count(2, 3, n, std::string(WordOf(e.kind)) + " X Y [left|right|middle]") || !Point(3, &e.point, n))
          return false;
        // Six words are "frame N mouse-down X Y BUTTON"; with five the event keeps its default
        // button.
        if (tokens_.size() == 6) {
          auto it = std::find(kButtonNames.begin(), kButtonNames.end(), tokens_[5].text);
          if (it == kButtonNames.end()) {
            Fail(n, "the button is left, right or middle");
            return false;
          }
          e.button = static_cast<int>(it - kButtonNames.begin());
        }
        return true;
      }
      case Kind::Wheel: {
        if (!Count(1, 2, n, "wheel DY [DX]")) return false;
        auto dy = ParseFloat(tokens_[3].text);
        auto dx = tokens_.size() == 5 ? ParseFloat(tokens_[4].text) : std::optional<float>(0.0f);
        if (!dy || !dx) {
          Fail(n, "wheel steps are numbers");
          return false;
        }
        // The line gives the vertical steps first, the vector holds x first: "wheel 1 2" becomes
        // {2, 1}.
        e.wheel = {*dx, *dy};
        return true;
      }
      case Kind::TouchBegin:
      case Kind::TouchMove:
      case Kind::TouchEnd:
      case Kind::TouchCancel: {
        if (!Count(3, 3, n, std::string(WordOf(e.kind)) + " ID X Y")) return false;
        auto id = ParseInt<int>(tokens_[3].text);
        if (!id || *id < 0 || *id > 1000) {
          Fail(n, "a touch id is a whole number from 0 to 1000");
          return false;
        }
        e.touchId = *id;
        return Point(4, &e.point, n);
      }
      case Kind::KeyDown:
      case Kind::KeyUp:
        // Takes the rest of the line because key names can have spaces, such as "keypad enter".
        if (!RestOfLine(3, &e.text, n, "the key name")) return false;
        e.text = ReplayScript::EngineKeyName(e.text);
        if (e.text.empty()) {
          Fail(n, "the key name is missing");
          return false;
        }
        return true;
      case Kind::PadDown:
      case Kind::PadUp:
        if (!Count(1, 1, n, std::string(WordOf(e.kind)) + " BUTTON")) return false;
        e.text = std::string(tokens_[3].text);
        if (!ReplayScript::IsPadButtonName(e.text)) {
          Fail(n, "\"" + e.text + "\" is not a controller button (a, b, x, y, start, dpup, ...)");
          return false;
        }
        return true;
      case Kind::PadAxis: {
        if (!Count(2, 2, n, "pad-axis AXIS VALUE")) return false;
        e.text = std::string(tokens_[3].text);
        if (!ReplayScript::IsPadAxisName(e.text)) {
          Fail(n, "\"" + e.text + "\" is not a controller axis (leftx, lefty, rightx, righty, lefttrigger, righttrigger)");
          return false;
        }
        auto value = ParseFloat(tokens_[4].text);
        if (!value || !(*value >= -1 && *value <= 1)) {
          Fail(n, "an axis value is a number from -1 to 1");
          return false;
        }
        e.axisValue = *value;
        return true;
      }
      case Kind::Text:
        return RestOfLine(3, &e.text, n, "the text");
      case Kind::Pause:
      case Kind::Focus:
        return Count(1, 1, n, std::string(WordOf(e.kind)) + " 0|1") && ZeroOrOne(tokens_[3].text, &e.flag, n);
      case Kind::Quit:
        return Count(0, 0, n, "quit");
      case Kind::Screenshot:
        if (!RestOfLine(3, &e.text, n, "the file name")) return false;
        if (!IsPlainPngName(e.text)) {
          Fail(n, "a screenshot is a plain file name ending in .png (no slash, no NUL), written in the current folder");
          return false;
        }
        // The hundredth screenshot is accepted, the next one reports the error, and those after it
        // are left out without another message.
        if (++screenshots_ == kMaxScreenshots + 1) {
          Fail(n, "a replay takes at most " + std::to_string(kMaxScreenshots) + " screenshots");
          return false;
        }
        return screenshots_ <= kMaxScreenshots;
      case Kind::Expect:
        if (tokens_.size() < 5) {
          Fail(n, "usage: frame N expect PATH VALUE");
          return false;
        }
        e.text = std::string(tokens_[3].text);
        if (!IsExpectPath(e.text)) {
          Fail(n, "\"" + e.text + "\" is not a field name such as numCats or names[1]");
          return false;
        }
        // The path is a single word, so the value may be anything from the fifth word on, spaces
        // included.
        return RestOfLine(4, &e.value, n, "the value");
      case Kind::ExpectShown: {
        if (tokens_.size() < 5) {
          Fail(n, "usage: frame N expect-shown NAME 0|1");
          return false;
        }
        // The name may have spaces, so the flag is looked for from the end: in "frame 5
        // expect-shown Big Cat 1" the name is "Big Cat". The five words asked for above make sure
        // that the flag is not the name's own first word.
        const std::string_view last = LastToken(line_);
        if (!ZeroOrOne(last, &e.flag, n)) return false;
        const std::size_t lastStart = static_cast<std::size_t>(last.data() - line_.data());
        std::string_view name = TrimRight(line_.substr(tokens_[3].start, lastStart - tokens_[3].start));
        auto decoded = PercentDecode(name);
        if (!decoded) {
          Fail(n, "the name has a % not followed by two hex digits");
          return false;
        }
        e.text = std::move(*decoded);
        return true;
      }
      case Kind::Check: {
        if (!Count(1, 1, n, "check HEX")) return false;
        auto digest = ParseHexDigest(tokens_[3].text);
        if (!digest) {
          Fail(n, "a digest is 16 hex digits");
          return false;
        }
        e.digest = *digest;
        return true;
      }
    }
    return false;
  }

  void ParseEnd(int n) {
    if (tokens_.size() != 2 && !(tokens_.size() == 4 && tokens_[2].text == "digest"))
      return Fail(n, "usage: end N [digest HEX]");
    auto frames = ParseInt<std::int64_t>(tokens_[1].text);
    // Zero is allowed here, unlike in a frame number: it is a count, and a run may end before its
    // first frame.
    if (!frames || *frames < 0 || *frames > ReplayScript::kMaxFrame)
      return Fail(n, "end takes the number of frames run (0 to 1000000000)");
    script_.endFrame = *frames;
    if (tokens_.size() == 4) {
      auto digest = ParseHexDigest(tokens_[3].text);
      if (!digest) return Fail(n, "a digest is 16 hex digits");
      script_.endDigest = *digest;
    }
    ended_ = true;
  }

  // Checks that need the whole script: what is required, and what lies past the end.
  void Finish(int lastLine) {
    // Without the version line no other line was interpreted, so the tests below would only list
    // everything as missing.
    if (!sawVersion_) return Fail(1, "the first line must be \"catfoster-replay 1\"");
    for (const char* required : {"seed", "scene", "clock"})
      if (!seen_.count(required)) Fail(1, std::string("the ") + required + " line is missing");
    // The tests that follow compare with endFrame, which means nothing until an end line has been
    // read.
    if (!ended_) return Fail(lastLine, "the last line must be \"end N\" (the number of frames run)");
    const std::int64_t end = script_.endFrame;
    std::optional<std::int64_t> quitFrame;
    for (const ReplayEvent& e : script_.events) {
      if (e.kind != Kind::Quit) continue;
      if (quitFrame) Fail(e.line, "the run can quit only once");
      quitFrame = e.frame;
      // The frame a quit arrives at does not run: a quit at frame 101 goes with "end 100".
      if (e.frame != end + 1)
        Fail(e.line, "a quit at frame " + std::to_string(e.frame) + " ends the run before that frame, so the end line must say " +
                         std::to_string(e.frame - 1));
    }
    std::set<int> pastTheEnd;  // lines reported already (a mouse path covers many frames)
    for (const ReplayEvent& e : script_.events) {
      if (e.frame <= end) continue;
      // Input may share the quit's frame, though it lies past the end. Checks may not, as they are
      // made after a frame has run and this one does not.
      if (quitFrame && e.frame == *quitFrame && e.BeginsFrame()) continue;  // arrived with the quit
      if (!pastTheEnd.insert(e.line).second) continue;
      Fail(e.line, "frame " + std::to_string(e.frame) + " is past the end (" + std::to_string(end) + " frames)");
    }
    for (const MousePathRun& path : script_.mousePaths)
      if (path.last() > end)
        Fail(path.line, "frame " + std::to_string(path.last()) + " is past the end (" + std::to_string(end) + " frames)");
    for (std::size_t i = 0; i < script_.deltaTimes.size(); ++i)
      if (script_.deltaTimes[i].last > end)
        Fail(dtLines_[i], "frame " + std::to_string(script_.deltaTimes[i].last) + " is past the end (" +
                              std::to_string(end) + " frames)");
    // A mouse path covers several frames; the lines after it may fall inside its range.
    // Within a frame, its input comes before the checks made once it has run.
    std::stable_sort(script_.events.begin(), script_.events.end(), [](const ReplayEvent& a, const ReplayEvent& b) {
      // ReplayEventCursor walks this order with a single index. Were a check to stand before an
      // input of its frame, InputOf would stop at the check and the next frame would skip the
      // input as left behind. The sort is stable, so lines of equal rank stay as written.
      if (a.frame != b.frame) return a.frame < b.frame;
      return a.BeginsFrame() && !b.BeginsFrame();
    });
    // The errors found in this function were added after those of the single lines; this puts them
    // where their lines belong.
    std::stable_sort(errors_.begin(), errors_.end(), [](const auto& a, const auto& b) { return a.line < b.line; });
  }

  ReplayScript script_;
  std::vector<ReplayScript::Error> errors_;
  // This and tokens_ are views of the current line, replaced by the next ParseLine.
  std::string_view line_;
  std::vector<Token> tokens_;
  std::set<std::string> seen_;  // header lines given so far
  std::vector<int> dtLines_;
  int lastLineWithText_ = 0;
  bool sawVersion_ = false;
  bool inFrames_ = false;
  bool ended_ = false;
  // The first frame of the latest line that was in order; a refused line leaves it alone, so one
  // stray line does not make the following ones fail.
  std::int64_t lastFrame_ = 0;
  std::optional<std::int64_t> declaredEnd_;
  int screenshots_ = 0;
};

void WriteEvent(std::string& out, const ReplayEvent& e) {
  out += "frame " + std::to_string(e.frame) + " " + std::string(WordOf(e.kind));
  auto point = [&](Vector2 p) { out += " " + FormatFloat(p.x) + " " + FormatFloat(p.y); };
  switch (e.kind) {
    case Kind::Clock:
      out += " " + FormatClock(e.clock);
      break;
    case Kind::MouseMove:
      point(e.point);
      break;
    case Kind::MouseDown:
    case Kind::MouseUp:
      point(e.point);
      // A left button goes unnamed, the short form that the parser also accepts.
      if (e.button > 0 && e.button < 3) out += " " + std::string(kButtonNames[static_cast<std::size_t>(e.button)]);
      break;
    case Kind::Wheel:
      out += " " + FormatFloat(e.wheel.y);
      // Vertical steps come first, and a missing second number is read back as 0.
      if (e.wheel.x != 0) out += " " + FormatFloat(e.wheel.x);
      break;
    case Kind::TouchBegin:
    case Kind::TouchMove:
    case Kind::TouchEnd:
    case Kind::TouchCancel:
      out += " " + std::to_string(e.touchId);
      point(e.point);
      break;
    case Kind::KeyDown:
    case Kind::KeyUp:
      // SDL's name for the key the engine calls "enter".
      out += " " + PercentEncode(e.text == "enter" ? "return" : e.text);
      break;
    case Kind::PadDown:
    case Kind::PadUp:
      out += " " + e.text;
      break;
    case Kind::PadAxis:
      out += " " + e.text + " " + FormatFloat(e.axisValue);
      break;
    case Kind::Text:
    case Kind::Screenshot:
      out += " " + PercentEncode(e.text);
      break;
    case Kind::Pause:
    case Kind::Focus:
      out += e.flag ? " 1" : " 0";
      break;
    case Kind::Quit:
      break;
    case Kind::Expect:
      out += " " + e.text + " " + PercentEncode(e.value);
      break;
    case Kind::ExpectShown:
      // The flag goes last, where the parser looks for it, so that spaces in the name do no harm.
      out += " " + PercentEncode(e.text) + (e.flag ? " 1" : " 0");
      break;
    case Kind::Check:
      out += " " + ReplayScript::HexDigest(e.digest);
      break;
  }
  out += "\n";
}

// The moves a mouse path starting at events[start] covers: frames whose only input is one
// mouse move, with gaps of at most kMaxPathGap frames without input between them (the path
// repeats the last point there, which changes nothing). Empty when events[start] is not such
// a move.
std::vector<std::size_t> MousePathFrom(const std::vector<ReplayEvent>& events, std::size_t start) {
  // The input of the frame whose first event is events[at]: how many events, and where it ends.
  auto frameInput = [&](std::size_t at, std::size_t* end) {
    std::size_t n = 0;
    std::size_t k = at;
    // Steps over all events of the frame but counts just its input, so a check beside a mouse move
    // does not stop the move from joining a path.
    for (; k < events.size() && events[k].frame == events[at].frame; ++k) n += events[k].BeginsFrame();
    *end = k;
    return n;
  };
  std::vector<std::size_t> moves;
  std::size_t end = 0;
  // The move must be the first event of its frame and the frame's only input. Otherwise folding it
  // into a path could change the order in which that frame's input applies.
  if (events[start].kind != Kind::MouseMove || (start > 0 && events[start - 1].frame == events[start].frame) ||
      frameInput(start, &end) != 1)
    return moves;
  moves.push_back(start);
  std::size_t at = end;
  while (at < events.size() && moves.size() < static_cast<std::size_t>(kMouseMovesPerPathLine)) {
    const std::int64_t gap = events[at].frame - events[moves.back()].frame - 1;
    if (gap > kMaxPathGap) break;
    const std::size_t inputs = frameInput(at, &end);
    // The frame still counts towards the gap, which is measured from the last move taken. Its
    // checks are not part of the path; Write puts them out after the path line, inside its range.
    if (inputs == 0) {  // checks only: a quiet frame
      at = end;
      continue;
    }
    if (inputs != 1 || events[at].kind != Kind::MouseMove) break;
    // With gaps between them, sixty moves could stretch over many more frames, and each of those
    // frames costs a point on the line. This holds the span itself to the limit.
    if (events[at].frame - events[moves.front()].frame >= kMouseMovesPerPathLine) break;
    moves.push_back(at);
    at = end;
  }
  return moves;
}

}  // namespace

float ReplayScript::DeltaTime(std::int64_t frame) const {
  // Finds the first run that starts after the frame; the one before it is the only one that can
  // hold the frame. With runs 1-10 and 20-30, frame 15 steps back to 1-10, lies past its end and
  // gets the default.
  auto it = std::upper_bound(deltaTimes.begin(), deltaTimes.end(), frame,
                             [](std::int64_t f, const DeltaTimeRun& run) { return f < run.first; });
  if (it == deltaTimes.begin()) return kDefaultDeltaTime;
  --it;
  return frame <= it->last ? it->dt : kDefaultDeltaTime;
}

void ReplayScript::AppendDeltaTime(std::int64_t frame, float dt) {
  // The times must be exactly equal to share a run, so nothing is rounded by merging. The same dt
  // for frames 1, 2 and 3 ends up as one run 1-3. Frames have to be added in rising order; that is
  // not tested here.
  if (!deltaTimes.empty() && deltaTimes.back().last + 1 == frame && deltaTimes.back().dt == dt) {
    deltaTimes.back().last = frame;
    return;
  }
  deltaTimes.push_back({frame, frame, dt});
}

ReplayScript::ParseResult ReplayScript::Parse(std::string_view text) { return Parser().Run(text); }

// Gives the mouse paths as single moves, one per frame, merged with the other events. This is a
// copy that grows with the length of the paths; playing goes through ReplayEventCursor, which
// makes the moves of one frame at a time.
std::vector<ReplayEvent> ReplayScript::AllEvents() const {
  std::vector<ReplayEvent> all = events;
  // Without paths the events keep the order they are held in, and their line numbers are not
  // consulted.
  if (mousePaths.empty()) return all;
  for (const MousePathRun& path : mousePaths)
    for (std::size_t i = 0; i < path.points.size(); ++i) {
      ReplayEvent& move = all.emplace_back();
      move.frame = path.first + static_cast<std::int64_t>(i);
      move.kind = Kind::MouseMove;
      move.point = path.points[i];
      move.line = path.line;
    }
  // Paths come only from parsed lines, so every event here has its line.
  std::stable_sort(all.begin(), all.end(), [](const ReplayEvent& a, const ReplayEvent& b) {
    if (a.frame != b.frame) return a.frame < b.frame;
    if (a.BeginsFrame() != b.BeginsFrame()) return a.BeginsFrame();
    // Puts a path's move and another input of the same frame in the order of their lines, as
    // InputOf does when playing.
    return a.line < b.line;
  });
  return all;
}

// Frames must be asked for in rising order, as both indexes only move forward. The result is the
// cursor's own buffer and is overwritten by the next call.
const std::vector<ReplayEvent>& ReplayEventCursor::InputOf(std::int64_t frame) {
  input_.clear();
  const std::vector<ReplayEvent>& events = script_.events;
  while (next_ < events.size() && events[next_].frame < frame) ++next_;  // frames never run
  // Stops at the frame's first check, which is left for NextCheck once the frame has run.
  while (next_ < events.size() && events[next_].frame == frame && events[next_].BeginsFrame())
    input_.push_back(events[next_++]);
  // The parser takes lines by their first frame, so the paths are sorted by it and the loop can
  // stop at the first one that has not begun. Several may be active at once, since ranges can
  // overlap.
  const std::vector<MousePathRun>& paths = script_.mousePaths;
  while (nextPath_ < paths.size() && paths[nextPath_].first <= frame) activePaths_.push_back(nextPath_++);
  // Has to come before the points are read: what remains covers this frame, so the index below
  // stays within the path.
  std::erase_if(activePaths_, [&](std::size_t p) { return paths[p].last() < frame; });
  if (activePaths_.empty()) return input_;
  for (std::size_t p : activePaths_) {
    ReplayEvent& move = input_.emplace_back();
    move.frame = frame;
    move.kind = Kind::MouseMove;
    // One point per frame: at frame 12 a path that starts at 10 gives its point 2.
    move.point = paths[p].points[static_cast<std::size_t>(frame - paths[p].first)];
    move.line = paths[p].line;
  }
  // Within a frame the lines apply in the order written.
  std::stable_sort(input_.begin(), input_.end(), [](const ReplayEvent& a, const ReplayEvent& b) { return a.line < b.line; });
  return input_;
}

// Gives one check per call and null when the frame has no more, so the caller loops. InputOf must
// have been called for the frame first, or input still waiting at the index would hide the checks
// behind it. The pointer is into the script's own events.
const ReplayEvent* ReplayEventCursor::NextCheck(std::int64_t frame) {
  const std::vector<ReplayEvent>& events = script_.events;
  if (next_ < events.size() && events[next_].frame == frame && !events[next_].BeginsFrame()) return &events[next_++];
  return nullptr;
}

std::string ReplayScript::Write() const {
  // Paths are taken apart here and built anew below, so a long path that was read may come out as
  // several lines with the same moves.
  const std::vector<ReplayEvent> events = AllEvents();
  std::string out = "catfoster-replay " + std::to_string(kVersion) + "\n";
  out += "seed " + std::to_string(seed) + "\n";
  out += "scene " + std::to_string(scene) + "\n";
  out += "clock " + FormatClock(clock) + "\n";
  out += "start-save " + (startSave ? Base64::Encode(*startSave) : std::string("none")) + "\n";
  out += "start-settings " + (startSettings ? Base64::Encode(*startSettings) : std::string("none")) + "\n";

  // Frames in order: a frame's dt (or a run of them) first, then its events. Runs of frames
  // whose only input is a mouse move, with short quiet gaps, are written as mouse paths.
  std::vector<bool> written(events.size(), false);
  std::size_t d = 0, i = 0;
  while (d < deltaTimes.size() || i < events.size()) {
    // A path line took this move along earlier.
    if (i < events.size() && written[i]) {
      ++i;
      continue;
    }
    // A list that is used up counts as later than any frame. The margin is 2 because a quit may
    // stand one frame past the largest end.
    const std::int64_t nextDt = d < deltaTimes.size() ? deltaTimes[d].first : kMaxFrame + 2;
    const std::int64_t nextEvent = i < events.size() ? events[i].frame : kMaxFrame + 2;
    // On a tie the frame time goes first, ahead of the frame's events.
    if (nextDt <= nextEvent) {
      const DeltaTimeRun& run = deltaTimes[d++];
      if (run.first == run.last)
        out += "frame " + std::to_string(run.first) + " dt " + FormatFloat(run.dt) + "\n";
      else
        out += "frames " + std::to_string(run.first) + "-" + std::to_string(run.last) + " dt " + FormatFloat(run.dt) + "\n";
      continue;
    }
    // A lone move is shorter as an ordinary event line, so a path needs at least two.
    if (std::vector<std::size_t> path = MousePathFrom(events, i); path.size() >= 2) {
      const std::int64_t first = events[path.front()].frame, last = events[path.back()].frame;
      out += "frames " + std::to_string(first) + "-" + std::to_string(last) + " mouse-path";
      std::size_t k = 0;
      Vector2 point = events[path.front()].point;
      for (std::int64_t f = first; f <= last; ++f) {
        // Frames without a move repeat the last point: moves at 10 and 13 give four points, the
        // first three alike. That fills the one point per frame the parser insists on.
        if (k < path.size() && events[path[k]].frame == f) point = events[path[k++]].point;
        out += " " + FormatFloat(point.x) + " " + FormatFloat(point.y);
      }
      out += "\n";
      // The moves are marked instead of skipping ahead, because checks between them still have to
      // be written on their own lines.
      for (std::size_t at : path) written[at] = true;
      continue;
    }
    WriteEvent(out, events[i]);
    written[i++] = true;
  }
  out += "end " + std::to_string(endFrame);
  if (endDigest) out += " digest " + HexDigest(*endDigest);
  out += "\n";
  return out;
}

std::string ReplayScript::EventLine(const ReplayEvent& event) {
  std::string out;
  WriteEvent(out, event);
  return out;
}

std::string ReplayScript::DeltaTimeLine(std::int64_t frame, float dt) {
  return "frame " + std::to_string(frame) + " dt " + FormatFloat(dt) + "\n";
}

std::string ReplayScript::HexDigest(std::uint64_t digest) {
  char buf[20];
  // Padded with zeros to the sixteen digits that ParseHexDigest requires. The cast makes the
  // argument fit the format where uint64_t is another type than unsigned long long.
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(digest));
  return buf;
}

bool ReplayScript::IsPadButtonName(std::string_view name) {
  return std::find(kPadButtons.begin(), kPadButtons.end(), name) != kPadButtons.end();
}

bool ReplayScript::IsPadAxisName(std::string_view name) {
  return std::find(kPadAxes.begin(), kPadAxes.end(), name) != kPadAxes.end();
}

// Folds case and the two enter keys into one name, so "Return" and "Keypad Enter" both become
// "enter". WriteEvent writes that as "return", which comes back through here as "enter".
std::string ReplayScript::EngineKeyName(std::string_view name) {
  std::string lower(name);
  // Passing through unsigned char matters for names outside ASCII: tolower is undefined for
  // negative values.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "return" || lower == "keypad enter") return "enter";
  return lower;
}

}  // namespace engine
