// Random play: a seed names one run, a run's script plays the same run again with
// `catfoster --replay`, a failed run leaves a script that fails the same way (also when
// the process dies mid-frame), and random input gets to every scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/RandomPlay.h"
#include "core/SceneBuildData.h"
#include "core/SceneObjectNames.h"
#include "platform/Files.h"
#include "platform/replay/ReplayScript.h"
#include "tests/support/CommandRun.h"
#include "tests/support/TempDir.h"

namespace {

RandomPlayOptions RunOf(std::uint64_t seed, long long frames) {
  RandomPlayOptions options;
  options.seed = seed;
  options.frames = frames;
  return options;
}

// A stand-in for a fault: the pop-up over a tapped cat counts as a failure.
std::optional<std::string> PopUpShown(engine::Engine& engine) {
  if (engine.Find(sceneobject::kPopUp)) return std::string("the pop-up shows");
  return std::nullopt;
}

std::string Written(const RandomPlayResult& r) { return r.script.Write(); }

TEST(RandomPlayTest, ASeedPlaysTheSameRunEveryTimeAndAnotherSeedAnother) {
  const RandomPlayResult first = PlayRandomly(RunOf(21, 900));
  const RandomPlayResult again = PlayRandomly(RunOf(21, 900));
  const RandomPlayResult other = PlayRandomly(RunOf(22, 900));
  ASSERT_FALSE(first.failure) << *first.failure;
  EXPECT_EQ(first.frames, 900);
  EXPECT_GT(first.script.events.size(), 20u) << "a hasty player does something most seconds";
  EXPECT_EQ(Written(again), Written(first));
  EXPECT_EQ(again.endDigest, first.endDigest);
  EXPECT_NE(Written(other), Written(first));
}

TEST(RandomPlayTest, ARunsScriptPlaysTheSameRunAgainAsAReplay) {
  TempDir dir;
  RandomPlayOptions options = RunOf(0, 1500);
  options.streamFile = dir.File("run.part");
  RandomPlayResult run;
  // The first of a few seeds whose run holds frames of other lengths, keys, taps and touches.
  auto hasAll = [](const engine::ReplayScript& s) {
    auto has = [&](engine::ReplayEvent::Kind k) {
      return std::any_of(s.events.begin(), s.events.end(), [&](const engine::ReplayEvent& e) { return e.kind == k; });
    };
    using Kind = engine::ReplayEvent::Kind;
    return !s.deltaTimes.empty() && has(Kind::KeyDown) && has(Kind::MouseDown) && has(Kind::TouchBegin);
  };
  for (options.seed = 1; options.seed <= 20; ++options.seed) {
    run = PlayRandomly(options);
    ASSERT_FALSE(run.failure) << "seed " << options.seed << ": " << *run.failure;
    if (hasAll(run.script)) break;
  }
  ASSERT_TRUE(hasAll(run.script)) << "no run of 1500 frames held every kind of input";

  // What was streamed while playing is the whole script, short of its end line.
  std::string finished = FinishStreamedScript(ReadText(options.streamFile), 1500, "note");
  finished.erase(finished.find("# note\n"), 7);
  EXPECT_EQ(finished, Written(run));

  run.script.endDigest = run.endDigest;
  const std::string file = dir.File("run.replay");
  std::ofstream(file) << run.script.Write();
  const CommandResult replayed = RunCatfoster("--replay " + file);
  EXPECT_EQ(replayed.out, "replay matches (1500 frames)\n");
}

TEST(RandomPlayTest, AFailedRunsScriptFailsTheSameWayAtTheSameFrame) {
  TempDir dir;
  RandomPlayOptions options = RunOf(0, 4000);
  options.streamFile = dir.File("run.part");
  options.extraCheck = PopUpShown;
  RandomPlayResult run;
  // The first of a few seeds whose player taps a cat.
  for (options.seed = 1; options.seed <= 8 && !run.failure; ++options.seed) run = PlayRandomly(options);
  ASSERT_TRUE(run.failure) << "no run tapped a cat";
  ASSERT_EQ(*run.failure, "the pop-up shows");

  const std::string text = FinishStreamedScript(ReadText(options.streamFile), run.failureFrame, "found: the pop-up");
  EXPECT_EQ(text.find("catfoster-replay 1\n# found: the pop-up\n"), 0u) << text.substr(0, 200);
  engine::ReplayScript::ParseResult parsed = engine::ReplayScript::Parse(text);
  ASSERT_TRUE(parsed.script) << parsed.errors.front().message;
  EXPECT_EQ(parsed.script->endFrame, run.failureFrame);

  const RandomPlayResult replayed = ReplayWithChecks(*parsed.script, "", PopUpShown);
  ASSERT_TRUE(replayed.failure);
  EXPECT_EQ(*replayed.failure, *run.failure);
  EXPECT_EQ(replayed.failureFrame, run.failureFrame);
  // Without the planted fault the same script plays through.
  const RandomPlayResult clean = ReplayWithChecks(*parsed.script, "");
  EXPECT_FALSE(clean.failure) << *clean.failure;
}

// The runner as the test command runs it, with a fault that kills the process mid-frame,
// as a sanitizer's report does: the script survives, and plays to the same death.
TEST(RandomPlayTest, ARunWhoseProcessDiesLeavesAScriptThatDiesTheSameWay) {
  TempDir dir;
  const std::string runner = std::string(CATFOSTER_RANDOM_PLAY) + " --abort-when-shown PopUp";
  const CommandResult r =
      RunCommand(runner + " --runs 3 --jobs 3 --seed 1 --frames-per-run 4000 --out " + dir.path() + " 2>&1");
  EXPECT_EQ(r.exitCode, 1) << r.out;
  const std::size_t at = r.out.find("  replay: ");
  ASSERT_NE(at, std::string::npos) << r.out;
  const std::string file = r.out.substr(at + 10, r.out.find('\n', at) - at - 10);
  EXPECT_NE(r.out.find("the run died of signal Aborted"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" findings\n"), std::string::npos) << r.out;
  ASSERT_TRUE(engine::Files::Exists(file)) << r.out;

  const CommandResult replayed = RunCommand(runner + " --replay " + file + " 2>&1");
  EXPECT_EQ(replayed.exitCode, 128 + SIGABRT) << replayed.out;
  const CommandResult unplanted = RunCommand(std::string(CATFOSTER_RANDOM_PLAY) + " --replay " + file + " 2>&1");
  EXPECT_EQ(unplanted.exitCode, 0) << unplanted.out;
  EXPECT_NE(unplanted.out.find("replay passes its checks"), std::string::npos) << unplanted.out;
}

TEST(RandomPlayTest, ARunThatOutlastsItsTimeCountsAsHungAndLeavesItsScript) {
  TempDir dir;
  const CommandResult r = RunCommand(std::string(CATFOSTER_RANDOM_PLAY) + " --runs 1 --seed 5 --frames-per-run 100000000" +
                                     " --run-timeout 1 --out " + dir.path() + " 2>&1");
  EXPECT_EQ(r.exitCode, 1) << r.out;
  EXPECT_NE(r.out.find("the run hung in frame "), std::string::npos) << r.out;
  const std::string text = ReadText(dir.File("finds/seed-5.replay"));
  engine::ReplayScript::ParseResult parsed = engine::ReplayScript::Parse(text);
  ASSERT_TRUE(parsed.script) << text.substr(0, 300);
  EXPECT_GT(parsed.script->endFrame, 0);
}

TEST(RandomPlayTest, ARunGetsToEverySceneAndBack) {
  // Seeds whose runs went through all four scenes; the first that does so is enough, so
  // that a change to a scene's controls does not break this test for a seed's sake alone.
  const unsigned every = (1u << SceneBuildData::mainMenuSceneBuildIndex) | (1u << SceneBuildData::mainGameSceneBuildIndex) |
                         (1u << SceneBuildData::feedingSceneBuildIndex) | (1u << SceneBuildData::pettingSceneBuildIndex);
  std::string seen;
  for (std::uint64_t seed : {8009, 8012, 9015, 9019, 9003}) {
    RandomPlayOptions options = RunOf(seed, 12000);
    options.checkGame = false;  // where it gets, not what it finds there
    const RandomPlayResult run = PlayRandomly(options);
    if ((run.scenesSeen & every) == every) return;
    seen += "seed " + std::to_string(seed) + " saw scenes (bits) " + std::to_string(run.scenesSeen) + "\n";
  }
  ADD_FAILURE() << "no run reached the menu, the room and both minigames:\n" << seen;
}

}  // namespace

// The runs random play once found failing, kept as regressions: each must play through with
// the random runs' checks (a sanitizer report aborts the test binary, which fails too).
std::vector<std::string> RandomFinds() {
  std::vector<std::string> names;
  const std::filesystem::path folder = std::filesystem::path(CATFOSTER_TEST_DATA_DIR) / "random-finds";
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".replay") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

class RandomFindTest : public ::testing::TestWithParam<std::string> {};

TEST_P(RandomFindTest, PlaysThroughItsChecks) {
  const std::string file =
      (std::filesystem::path(CATFOSTER_TEST_DATA_DIR) / "random-finds" / (GetParam() + ".replay")).string();
  const std::optional<std::vector<std::uint8_t>> bytes = engine::Files::ReadAll(file);
  ASSERT_TRUE(bytes) << file;
  engine::ReplayScript::ParseResult parsed =
      engine::ReplayScript::Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  ASSERT_TRUE(parsed.script) << file << ": " << parsed.errors.front().message;
  const RandomPlayResult result = ReplayWithChecks(*parsed.script, "");
  EXPECT_FALSE(result.failure) << "frame " << result.failureFrame << ": " << *result.failure;
  EXPECT_EQ(result.frames, parsed.script->endFrame);
}

INSTANTIATE_TEST_SUITE_P(Finds, RandomFindTest, ::testing::ValuesIn(RandomFinds()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name;
                           for (char c : info.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });
