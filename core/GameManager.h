#pragma once
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/BlackoutFade.h"
#include "core/CatData.h"
#include "core/CatType.h"
#include "core/MinigameOutcome.h"
#include "core/OfflineProgress.h"
#include "core/PlayerData.h"
#include "core/ChunkedRecord.h"
#include "core/SpawnArea.h"
#include "core/Trait.h"
#include "platform/Clock.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Task.h"

class Cat;
class ICatStorageList;
class IRehomeHistoryList;

// The one owner of the game's lasting state across scenes: the roster, which cats roam and
// where they stood, the rehome records, the counters, the pool of unique cats not yet found,
// the selected cat, and the minigame and fade flags. Every change goes through it.
class GameManager : public engine::Behaviour<GameManager> {
 public:
  // Authored
  std::shared_ptr<const CatData> catData;
  std::vector<engine::Ref<engine::GameObject>> cats;  // the roster, in creation order
  int maxActiveCats = 3;
  engine::Vector2 hidePos{-100, -100};  // parking position for stored cats
  float blackoutSpeed = 1;
  float autoSaveTime = 30;  // seconds of main-scene time between automatic saves
  std::shared_ptr<const SpawnArea> spawnArea;
  // Run time
  float timeElapsedTillSave = 0;
  float blackoutTVal = 0;
  int currentActiveCats = 0;
  std::vector<engine::Ref<engine::GameObject>> activeCats;
  std::vector<engine::Vector2> activeCatPositions;
  engine::Ref<engine::GameObject> blackout;
  engine::Ref<Cat> selectedCat;
  bool isMinigameActive = false;
  bool isBlackingOut = false;
  std::vector<engine::Ref<engine::GameObject>> sceneObjectsToClear;
  std::vector<engine::Ref<engine::GameObject>> rehomeRecords;
  int numCatsRehomed = 0;
  int numSpecialCatsFound = 0;
  int numNormalCatsFound = 0;
  std::vector<CatType> availableUniqueCats;

  static GameManager* Instance() { return _instance.get(); }
  bool IsMinigameActive() const { return isMinigameActive; }
  bool IsBlackingOut() const { return isBlackingOut; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

  // Roster
  void CreateCat(CatType catType, const std::string& catName, Trait firstTrait, Trait secondTrait,
                 int currentRelationshipValue, int currentFullnessValue, int currentEntertainmentValue,
                 bool tryActivateCat);
  void MakeCatActive(engine::GameObject& catGO, bool isPreviouslyInactive);
  void MakeCatInactive(engine::GameObject& catGO, bool isPreviouslyActive);
  bool CanActivateMoreCats() const { return currentActiveCats < maxActiveCats; }
  void RehomeCat(engine::GameObject& catGO, const std::string& ownerName, int ownerIndex);
  void RecordRehome(const std::string& catName, CatType catType, const std::string& ownerName, int ownerIndex);
  std::vector<engine::Ref<engine::GameObject>>& GetCatList() { return cats; }
  std::vector<engine::Ref<engine::GameObject>>& GetRehomeRecords() { return rehomeRecords; }

  // Counters
  void IncrementNumCatsFound(CatType catType);
  void IncrementNumCatsRehomed();
  int GetNumNormalCatsFound() const { return numNormalCatsFound; }
  int GetNumSpecialCatsFound() const { return numSpecialCatsFound; }
  int GetNumCatsRehomed() const { return numCatsRehomed; }
  std::vector<CatType>& GetAvailableUniqueCats() { return availableUniqueCats; }

  // Selection
  void SetSelectedCat(Cat* cat);
  Cat* GetSelectedCat() const;
  void IncreaseSelectedCatFullness();
  void IncreaseSelectedCatEntertainment();

  // Clear list
  void AddToClearList(engine::GameObject& go) { sceneObjectsToClear.emplace_back(go); }

  // Scene changes. A request while a transition runs or a minigame is on is ignored: a
  // second sequence would remember the parking place as the cats' places.
  void LoadFeedingMiniGame();
  void LoadEntertainmentMiniGame();
  void LoadMainScene();
  // The way back for a player who leaves a minigame before its end: the selected cat's stats
  // go back to what they were when the minigame began (nothing gained, nothing lost), then
  // the return as usual.
  void LeaveMinigame();
  // What the last minigame changed for its cat, handed once to the room it returned to; none
  // when no minigame has ended since, or when the one that ended changed nothing.
  std::optional<MinigameOutcome> TakeMinigameOutcome();
  bool IsTransitioning() const { return isTransitioning_; }
  // The way from the room back to the main menu: saves, fades to black as a minigame's
  // transition does, then puts the whole game away (this manager, the roster, the records)
  // and loads the menu, whose "Continue" then reads the save afresh. Ignored in a minigame
  // or while a transition runs.
  void LeaveToMainMenu();
  // A copy of the selected cat for a minigame scene, at `position` and belonging to that
  // scene, drawn and animated as a roaming cat is even when the cat waits in storage; none
  // when no cat is selected.
  engine::GameObject* CopySelectedCatForMinigame(engine::Vector3 position);
  static constexpr const char* kMinigameCatName = "MinigameCat";  // the copy's name, for replays and tests

  // How many saves this instance has made (for the log and for tests): written, or in a window
  // handed to the save writer, whose failures are logged as they become known.
  int SaveCount() const { return saveCount_; }

  // Saving and loading
  void SaveData();
  // The record a save written now would hold, dated `date`; none before the game has been
  // rebuilt from the save or a new game begun (a save then writes nothing).
  std::optional<PlayerData> CurrentPlayerData(engine::LocalDateTime date) const;
  // The same record as a save takes it: the roster and the rehome records in the snapshots'
  // chunks, of which only those that changed since the last save are read again, so that its
  // cost to the frame does not grow with the roster. Joined, it equals CurrentPlayerData(date).
  std::optional<ChunkedRecord> TakeSaveRecord(engine::LocalDateTime date);
  // True when the game came from the save, also when a stop signal cut the rebuild short
  // (the game then quits without saving over the file).
  bool LoadData();
  void ApplyTimeElapsedToCats(engine::LocalDateTime previousDate);
  // Whether this run began a new game rather than loading a save.
  bool StartedNewGame() const { return startedNewGame_; }
  // What the last load's time away did to the roaming cats, once: the first call hands it
  // over, later calls answer none (so the room tells it once, not after every minigame).
  std::optional<OfflineProgress> TakeOfflineProgress();

 private:
  engine::Vector2 RetrieveRandomPosition() const;
  void RemoveCat(engine::GameObject& catGO);
  // The first numCatsRehomed records into the record's four rehome arrays.
  void ReadRehomeRecords(PlayerData& d) const;
  std::size_t RehomeEntries() const { return static_cast<std::size_t>(std::max(numCatsRehomed, 0)); }
  // The counters, the unique cats still to find and the date.
  void ReadCounters(PlayerData& d, engine::LocalDateTime date) const;
  // The first active storage list and rehome history list of the loaded scenes, or none.
  ICatStorageList* StorageList() const;
  IRehomeHistoryList* HistoryList() const;

  // While LoadData rebuilds the game: the lists it found when it began.
  struct RosterWindows {
    ICatStorageList* storage = nullptr;
    IRehomeHistoryList* history = nullptr;
  };
  std::optional<RosterWindows> loadWindows_;

  // Scene changes
  void StartTransition(int buildIndex);
  engine::Task Transition(int buildIndex);
  engine::Task TransitionToMainMenu();
  // The opening both ways out of the room share: save, hide the windows, start the blackout.
  BlackoutFade BeginBlackout();
  void SetMinigameActive(bool active) { isMinigameActive = active; }
  void MoveAllActiveCats(bool isReturningToMainScene);
  void SaveActiveCatPositions();
  void ClearActiveCatPositions() { activeCatPositions.clear(); }
  void DeleteClearList();
  void HideMainSceneWindows();
  void ReleaseSelectedPoses();

  // The selected cat's stats as the running minigame began, for a player who leaves it.
  struct StatsAtMinigameStart {
    engine::Ref<Cat> cat;
    int fullness = 0;
    int relationship = 0;
    int entertainment = 0;
    bool bondFell = false;
  };
  std::optional<StatsAtMinigameStart> statsAtMinigameStart_;
  std::optional<MinigameOutcome> minigameOutcome_;

  static inline engine::Ref<GameManager> _instance;
  int saveCount_ = 0;
  RosterSnapshot savedRoster_;    // the roster as the last save read it
  RehomeSnapshot savedRehomes_;  // the rehome records likewise
  bool gameStarted_ = false;  // the roster has been rebuilt or a new game begun
  bool loadStopped_ = false;  // a stop signal cut the load short
  bool startedNewGame_ = false;
  std::optional<OfflineProgress> offlineProgress_;
  bool isTransitioning_ = false;  // from a minigame request until its scene is loading
};
