// How a cat's stats fall, rise and decay offline, as the player meets it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/GameFixture.h"

namespace {

// Records the events a cat raises, in order, as "hunger:5", "relationship:20", ...
struct EventLog {
  std::vector<std::string> lines;
  void Hunger(int v) { lines.push_back("hunger:" + std::to_string(v)); }
  void Relationship(int v) { lines.push_back("relationship:" + std::to_string(v)); }
  void Entertainment(int v) { lines.push_back("entertainment:" + std::to_string(v)); }
  void Attach(Cat& c) {
    c.OnHungerUpdated.Add(this, &EventLog::Hunger);
    c.OnRelationshipUpdated.Add(this, &EventLog::Relationship);
    c.OnEntertainmentUpdated.Add(this, &EventLog::Entertainment);
  }
};

class CatStatsTest : public GameFixture {};

}  // namespace

TEST_F(CatStatsTest, RoamingStatsFallOncePerProcAndOnlyWhileRoamingOutsideMinigames) {
  StartMainScene();
  Cat& loaf = CatAt(0);
  ASSERT_TRUE(loaf.IsCatActive());
  RunSeconds(10);
  // The proc test is timer >= 1 s with 1/60 s frames; the first frame already counted.
  EXPECT_NEAR(loaf.Fullness(), 90, 1);
  EXPECT_EQ(loaf.Fullness(), loaf.Entertainment());

  gm().MakeCatInactive(loaf.gameObject(), true);
  int stored = loaf.Fullness();
  RunSeconds(30);
  EXPECT_EQ(loaf.Fullness(), stored) << "a stored cat is frozen";

  gm().MakeCatActive(loaf.gameObject(), true);
  gm().isMinigameActive = true;
  RunSeconds(30);
  EXPECT_EQ(loaf.Fullness(), stored) << "every cat is frozen while a minigame runs";
  gm().isMinigameActive = false;
  RunSeconds(5);
  EXPECT_LT(loaf.Fullness(), stored);
}

TEST_F(CatStatsTest, AtMostOneFallPerFrameAndZeroProcFallsEveryFrame) {
  catValues.hungerProcTime = 0;
  catValues.entertainmentProcTime = 1000;
  StartMainScene();
  Cat& loaf = CatAt(0);
  int before = loaf.Fullness();
  backend.RunFrames(engine, 10);
  EXPECT_EQ(loaf.Fullness(), before - 10);
  EXPECT_EQ(loaf.Entertainment(), 100);
}

TEST_F(CatStatsTest, EmptyStatChangesRelationshipOnEveryFall) {
  struct Case {
    int decrease, fullness, entertainment, relationship;
    int expectedRelationship;  // after exactly one proc of both stats
  };
  const Case cases[] = {
      {5, 0, 50, 10, 15},    // the default amount is added: a neglected cat's relationship rises
      {-5, 1, 50, 3, 0},     // falls to 0 on the fall that empties the stat, clamped, not -2
      {-5, 0, 0, 30, 20},    // both stats empty: changed twice per proc
      {-5, 2, 2, 30, 30},    // no stat reaches 0: unchanged
      {50, 0, 0, 90, 100},   // clamped at the kind's maximum
  };
  StartMainScene();
  Cat& cat = CatAt(0);
  for (const Case& c : cases) {
    SCOPED_TRACE("decrease " + std::to_string(c.decrease) + " fullness " + std::to_string(c.fullness));
    cat.relationshipDecreaseAmount = c.decrease;
    cat.InitCatValues("Loaf", Trait::Loyal, Trait::Intelligent, 100, c.relationship, c.fullness, c.entertainment,
                      CatType::loafCat);
    cat.hungerTimer = cat.entertainmentTimer = 0;
    // Exactly one proc of each stat: the timers reach 1 s around the 60th frame, the next
    // proc would need 60 more.
    backend.RunFrames(engine, 70);
    EXPECT_EQ(cat.Relationship(), c.expectedRelationship);
    EXPECT_EQ(cat.Fullness(), std::max(c.fullness - 1, 0));
    EXPECT_EQ(cat.Entertainment(), std::max(c.entertainment - 1, 0));
  }
}

TEST_F(CatStatsTest, FallOnEmptyRaisesHungerThenRelationship) {
  StartMainScene();
  Cat& loaf = CatAt(0);
  loaf.InitCatValues("Loaf", Trait::Loyal, Trait::Intelligent, 100, 40, 0, 100, CatType::loafCat);
  loaf.hungerTimer = 0.99f;
  loaf.entertainmentTimer = 0;
  EventLog log;
  log.Attach(loaf);
  backend.RunFrames(engine, 1);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"hunger:0", "relationship:45"}));
}

TEST_F(CatStatsTest, RewardsClampAndRaiseRelationshipFirst) {
  StartMainScene();
  Cat& loaf = CatAt(0);
  loaf.InitCatValues("Loaf", Trait::Loyal, Trait::Intelligent, 100, 95, 90, 30, CatType::loafCat);
  EventLog log;
  log.Attach(loaf);
  loaf.FeedCat();
  EXPECT_EQ(loaf.Fullness(), 100);
  EXPECT_EQ(loaf.Relationship(), 100);
  loaf.EntertainCat();
  EXPECT_EQ(loaf.Entertainment(), 100);
  loaf.ModifyRelationship(-250);
  EXPECT_EQ(loaf.Relationship(), 0);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"relationship:100", "hunger:100", "relationship:100",
                                                 "entertainment:100", "relationship:0"}));
}

TEST_F(CatStatsTest, OfflineDecayTable) {
  struct Case {
    float procTime;
    int seconds, fullness, entertainment, relationship;
    int expFullness, expEntertainment, expRelationship;
    std::vector<std::string> events;
  };
  const std::vector<Case> cases = {
      // fullness 10, entertainment 50, relationship 40, 30 s away with 1 s procs
      {1.0f, 30, 10, 50, 40, 0, 20, 20, {"entertainment:20", "relationship:20", "hunger:0"}},
      {1.0f, 0, 10, 50, 40, 10, 50, 40, {"entertainment:50", "hunger:10"}},
      {1.5f, 10, 50, 50, 40, 40, 40, 40, {"entertainment:40", "hunger:40"}},  // proc time truncates to 1
      {0.5f, 100, 50, 50, 40, 50, 50, 40, {"entertainment:50", "hunger:50"}},  // under a second: none
      {20.0f, 10, 50, 50, 40, 50, 50, 40, {"entertainment:50", "hunger:50"}},  // shorter than a proc
            // both short: each stat's relationship event comes before its own event
      {1.0f, 200, 10, 50, 40, 0, 0, 0, {"relationship:0", "entertainment:0", "relationship:0", "hunger:0"}},
  };
  StartMainScene();
  Cat& loaf = CatAt(0);
  for (const Case& c : cases) {
    SCOPED_TRACE("proc " + std::to_string(c.procTime) + " away " + std::to_string(c.seconds));
    loaf.hungerProcTime = loaf.entertainmentProcTime = c.procTime;
    loaf.hungerTimer = loaf.entertainmentTimer = 0;
    loaf.InitCatValues("Loaf", Trait::Loyal, Trait::Intelligent, 100, c.relationship, c.fullness, c.entertainment,
                       CatType::loafCat);
    EventLog log;
    log.Attach(loaf);
    loaf.ApplyTimeElapsed(c.seconds);
    EXPECT_EQ(loaf.Fullness(), c.expFullness);
    EXPECT_EQ(loaf.Entertainment(), c.expEntertainment);
    EXPECT_EQ(loaf.Relationship(), c.expRelationship);
    EXPECT_EQ(log.lines, c.events);
    loaf.OnHungerUpdated.Remove(&log, &EventLog::Hunger);
    loaf.OnRelationshipUpdated.Remove(&log, &EventLog::Relationship);
    loaf.OnEntertainmentUpdated.Remove(&log, &EventLog::Entertainment);
  }
  // A proc time longer than the time away only gathers it on the timer.
  loaf.hungerProcTime = 20;
  loaf.hungerTimer = 0;
  loaf.ApplyTimeElapsed(10);
  EXPECT_FLOAT_EQ(loaf.hungerTimer, 10.0f);
}
