#include "core/GameManager.h"

#include <algorithm>
#include <limits>
#include <span>
#include <system_error>
#include <thread>

#include "core/BlackoutFade.h"
#include "core/Cat.h"
#include "core/CatAI.h"
#include "core/PlayerData.h"
#include "core/RehomeRecord.h"
#include "core/RosterColumns.h"
#include "core/RosterViews.h"
#include "core/SaveSystem.h"
#include "core/SceneBuildData.h"
#include "core/SceneObjectNames.h"
#include "core/TransitionViews.h"
#include "platform/Backend.h"
#include "platform/render/PictureWarmup.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"

using engine::Engine;
using engine::GameObject;
using engine::Ref;

namespace {
Cat* CatOf(const Ref<GameObject>& go) { return go ? go->GetComponent<Cat>() : nullptr; }
Cat* CatOf(GameObject& go) { return go.GetComponent<Cat>(); }

// Every stored cat waits on the same parking spot, out of sight. While it waits its colliders,
// animator and sprite are off: the stored roster has no bodies in the physics world (no
// broad-phase pairs among thousands of stacked cats, no contacts, nothing for a ray to hit),
// and it costs the frame no animation and no drawing. Its Cat and CatAI rest: their ticks do
// nothing for a stored cat, and resting (unlike disabling) keeps their event handlers, so
// the cat behaves as before once it roams again. Roaming again turns all of it back on. A
// cat that has never roamed has none of those parts yet: they are made on its first roam.
void SetCatParked(GameObject& catGO, bool parked, const CatData& catData) {
  if (!parked)
    if (const Cat* cat = CatOf(catGO)) catData.AddRoamingParts(cat->GetCatType(), catGO);
  for (engine::Collider2D* c : catGO.GetComponentsInChildren<engine::Collider2D>(true)) c->SetEnabled(!parked);
  for (engine::Animator* a : catGO.GetComponentsInChildren<engine::Animator>(true)) a->SetEnabled(!parked);
  for (engine::SpriteRenderer* r : catGO.GetComponentsInChildren<engine::SpriteRenderer>(true)) r->SetEnabled(!parked);
  for (Cat* cat : catGO.GetComponentsInChildren<Cat>(true)) cat->SetResting(parked);
  for (CatAI* ai : catGO.GetComponentsInChildren<CatAI>(true)) ai->SetResting(parked);
}

// A counter stops at the largest int: past it, it would wrap below 0 and no save would pass.
void CountOneMore(int& counter) {
  if (counter < std::numeric_limits<int>::max()) counter += 1;
}
}  // namespace

void GameManager::Awake() {
  if (_instance && _instance.get() != this) {
    // A later copy (the main scene loaded again): the persistent one carries on.
    Engine::Current().Destroy(gameObject());
    return;
  }
  _instance = this;
  Engine::Current().MakePersistent(gameObject());
}

void GameManager::Start() {
  availableUniqueCats.clear();
  rehomeRecords.clear();
  if (LoadData()) {
    // A load cut short by a stop signal leaves a partial roster: the save stays as it was.
    gameStarted_ = !loadStopped_;
    return;
  }
  gameStarted_ = true;
  startedNewGame_ = true;
  // A new game: the catalogue's starter cat roams, and every other unique cat is still to find.
  const StarterCat& starter = catData->starterCat;
  CreateCat(starter.kind, starter.name, starter.firstTrait, starter.secondTrait, starter.relationship,
            starter.fullness, starter.entertainment, true);
  availableUniqueCats = catData->UniqueCatTypes();
  std::erase(availableUniqueCats, starter.kind);
  IncrementNumCatsFound(starter.kind);
}

void GameManager::Update() {
  SaveSystem::ReportFinishedSaves();
  if (!isMinigameActive) {
    timeElapsedTillSave += engine::Time::deltaTime();
    if (timeElapsedTillSave >= autoSaveTime) {
      SaveData();
      timeElapsedTillSave = 0;
    }
  }
  if (isBlackingOut) blackoutTVal += engine::Time::deltaTime() * blackoutSpeed;
}

// A paused app may be ended without a quit: its save is on disk before the pause goes on.
void GameManager::OnApplicationPause(bool paused) {
  if (!paused) return;
  SaveData();
  SaveSystem::WaitForSaves();
}

void GameManager::OnApplicationFocus(bool focused) {
  if (!focused) SaveData();
}

// The app ends once this save is on disk.
void GameManager::OnApplicationQuit() {
  SaveData();
  SaveSystem::WaitForSaves();
}

engine::Vector2 GameManager::RetrieveRandomPosition() const {
  float x = engine::Random::Range(spawnArea->XMinSpawn(), spawnArea->XMaxSpawn());
  float y = engine::Random::Range(spawnArea->YMinSpawn(), spawnArea->YMaxSpawn());
  return {x, y};
}

// ---------------- roster ----------------

void GameManager::CreateCat(CatType catType, const std::string& catName, Trait firstTrait, Trait secondTrait,
                            int currentRelationshipValue, int currentFullnessValue, int currentEntertainmentValue,
                            bool tryActivateCat) {
  engine::Vector2 p = RetrieveRandomPosition();
  Engine& engine = Engine::Current();
  // The copy wakes only once it is roaming or stored, so a stored cat's colliders never
  // enter the physics world, not even for the moment between its creation and its parking.
  engine.BeginBuild();
  GameObject& copy = engine.Instantiate(catData->GetCatTemplate(catType), engine::Vector3(p.x, p.y, 0));
  engine.MakePersistent(copy);
  cats.emplace_back(copy);
  savedRoster_.Appended(*CatOf(copy));
  CatOf(copy)->InitCatValues(catName, firstTrait, secondTrait, catData->GetCatRelationshipValue(catType),
                             currentRelationshipValue, currentFullnessValue, currentEntertainmentValue, catType);
  if (tryActivateCat && currentActiveCats < maxActiveCats) {
    MakeCatActive(copy, false);
  } else {
    MakeCatInactive(copy, false);
  }
  engine.EndBuild();
  if (ICatStorageList* storage = StorageList()) storage->AddContainer(copy);
}

ICatStorageList* GameManager::StorageList() const {
  if (loadWindows_) return loadWindows_->storage;
  return Engine::Current().FindFirstObjectOfType<ICatStorageList>();
}

IRehomeHistoryList* GameManager::HistoryList() const {
  if (loadWindows_) return loadWindows_->history;
  return Engine::Current().FindFirstObjectOfType<IRehomeHistoryList>();
}

void GameManager::MakeCatActive(GameObject& catGO, bool isPreviouslyInactive) {
  currentActiveCats += 1;
  CatOf(catGO)->SetCatActive(true);
  activeCats.emplace_back(catGO);
  if (isPreviouslyInactive) {
    engine::Vector2 p = RetrieveRandomPosition();
    catGO.transform().SetPosition({p.x, p.y, 0});
  }
  SetCatParked(catGO, false, *catData);
}

void GameManager::MakeCatInactive(GameObject& catGO, bool isPreviouslyActive) {
  if (isPreviouslyActive) {
    auto it = std::find(activeCats.begin(), activeCats.end(), Ref<GameObject>(catGO));
    if (it != activeCats.end()) activeCats.erase(it);
    currentActiveCats -= 1;
  }
  catGO.transform().SetPosition({hidePos.x, hidePos.y, 0});
  CatOf(catGO)->SetCatActive(false);
  SetCatParked(catGO, true, *catData);
}

void GameManager::RehomeCat(GameObject& catGO, const std::string& ownerName, int ownerIndex) {
  Cat* cat = CatOf(catGO);
  RecordRehome(cat->GetName(), cat->GetCatType(), ownerName, ownerIndex);
  RemoveCat(catGO);
}

void GameManager::RecordRehome(const std::string& catName, CatType catType, const std::string& ownerName,
                               int ownerIndex) {
  Engine& engine = Engine::Current();
  GameObject& go = engine.CreateGameObject("Rehome Record");
  engine.MakePersistent(go);
  go.AddComponent<RehomeRecord>().InitRehomeRecord(catName, catType, ownerName, ownerIndex);
  rehomeRecords.emplace_back(go);
  if (IRehomeHistoryList* history = HistoryList()) history->AddRehomeHistoryContainer(go);
}

void GameManager::RemoveCat(GameObject& catGO) {
  Ref<GameObject> target(catGO);
  auto it = std::find(cats.begin(), cats.end(), target);
  if (it != cats.end()) {
    savedRoster_.Removed(static_cast<std::size_t>(it - cats.begin()));
    cats.erase(it);
  }
  for (std::size_t i = 0; i < activeCats.size(); ++i) {
    if (activeCats[i] != target) continue;
    if (activeCatPositions.size() > i) activeCatPositions.erase(activeCatPositions.begin() + static_cast<long>(i));
    activeCats.erase(activeCats.begin() + static_cast<long>(i));
    currentActiveCats -= 1;
    break;
  }
  if (ICatStorageList* storage = StorageList()) storage->DestroyContainer(catGO);
  CatOf(catGO)->DestroyCat();
}

// ---------------- counters ----------------

void GameManager::IncrementNumCatsFound(CatType catType) {
  if (catData->IsUniqueCatType(catType)) {
    CountOneMore(numSpecialCatsFound);
    auto it = std::find(availableUniqueCats.begin(), availableUniqueCats.end(), catType);
    if (it != availableUniqueCats.end()) availableUniqueCats.erase(it);
  } else {
    CountOneMore(numNormalCatsFound);
  }
  SaveData();
}

void GameManager::IncrementNumCatsRehomed() {
  CountOneMore(numCatsRehomed);
  SaveData();
}

// ---------------- selection ----------------

void GameManager::SetSelectedCat(Cat* cat) { selectedCat = Ref<Cat>(cat); }

Cat* GameManager::GetSelectedCat() const { return selectedCat.get(); }

void GameManager::IncreaseSelectedCatFullness() {
  if (Cat* cat = selectedCat.get()) cat->FeedCat();
}

void GameManager::IncreaseSelectedCatEntertainment() {
  if (Cat* cat = selectedCat.get()) cat->EntertainCat();
}

// ---------------- saving and loading ----------------

void GameManager::SaveData() {
  std::optional<ChunkedRecord> record = TakeSaveRecord(engine::Clock::Now());
  if (record && SaveSystem::SaveRecord(std::move(*record))) ++saveCount_;
}

void GameManager::ReadRehomeRecords(PlayerData& d) const {
  // The records hold numCatsRehomed entries; a record whose component is gone is left out,
  // and the rehome arrays are then padded, as the record's constructor pads them.
  const std::size_t r = RehomeEntries();
  d.rehomedCatNames.reserve(r);
  d.rehomedCatTypes.reserve(r);
  d.ownerNames.reserve(r);
  d.ownerIndexes.reserve(r);
  RehomeSnapshot::Read(std::span(rehomeRecords).first(std::min(r, rehomeRecords.size())), d);
  d.rehomedCatNames.resize(r);
  d.rehomedCatTypes.resize(r);
  d.ownerNames.resize(r);
  d.ownerIndexes.resize(r);
}

void GameManager::ReadCounters(PlayerData& d, engine::LocalDateTime date) const {
  d.numNormalCatsFound = numNormalCatsFound;
  d.numSpecialCatsFound = numSpecialCatsFound;
  d.numCatsRehomed = numCatsRehomed;
  d.availableUniqueCats.reserve(availableUniqueCats.size());
  for (CatType t : availableUniqueCats) d.availableUniqueCats.push_back(static_cast<int>(t));
  d.date = date;
}

// The roster and the records read straight into the record's arrays: each name is copied
// once, into the record.
std::optional<PlayerData> GameManager::CurrentPlayerData(engine::LocalDateTime date) const {
  // Before the game has been rebuilt or started, the roster is empty: writing it would
  // replace the player's save with nothing.
  if (!gameStarted_) return std::nullopt;
  PlayerData d;
  {
    // Many records are read beside the roster, by a thread of their own: both wait on memory.
    std::jthread records;
    bool recordsRead = false;
    if (std::min(RehomeEntries(), rehomeRecords.size()) >= RosterColumns::kSliceFrom / 4) {
      try {
        records = std::jthread([&] { ReadRehomeRecords(d); });
        recordsRead = true;
      } catch (const std::system_error&) {  // no thread to be had: read them here
      }
    }
    if (!recordsRead) ReadRehomeRecords(d);
    RosterColumns::Read(cats, d);
  }
  ReadCounters(d, date);
  return d;
}

std::optional<ChunkedRecord> GameManager::TakeSaveRecord(engine::LocalDateTime date) {
  if (!gameStarted_) return std::nullopt;
  // The roaming cats and the selected one are read again at every save: theirs are the stats
  // that play changes, and the room's windows and the minigames write them as plain fields.
  for (const Ref<GameObject>& go : activeCats)
    if (Cat* cat = CatOf(go)) cat->MarkSavedFieldsChanged();
  if (Cat* cat = selectedCat.get()) cat->MarkSavedFieldsChanged();
  ChunkedRecord record;
  ReadCounters(record.rest, date);
  record.roster = savedRoster_.Refresh(cats);
  record.rehomes = savedRehomes_.Refresh(rehomeRecords, RehomeEntries());
  return record;
}

bool GameManager::LoadData() {
  std::optional<PlayerData> data = SaveSystem::LoadPlayerData();
  if (!data) return false;
  // A find walks every component of the loaded scenes; once per rebuilt cat and record it
  // made the load quadratic in the roster. Nothing the load creates is such a list, so one
  // look-up serves the whole load.
  loadWindows_ = RosterWindows{Engine::Current().FindFirstObjectOfType<ICatStorageList>(),
                               Engine::Current().FindFirstObjectOfType<IRehomeHistoryList>()};
  // A stop signal is honoured between two cats or records, not once the whole game is built.
  auto stopRequested = [this] {
    if (!engine::StopSignalReceived()) return false;
    loadStopped_ = true;
    loadWindows_.reset();
    return true;
  };
  for (int i = 0; i < data->numCats; ++i) {
    if (stopRequested()) return true;
    auto at = static_cast<std::size_t>(i);
    CreateCat(static_cast<CatType>(data->catTypes[at]), data->names[at], static_cast<Trait>(data->firstTraits[at]),
              static_cast<Trait>(data->secondTraits[at]), data->relationshipValues[at], data->fullnessValues[at],
              data->entertainmentValues[at], data->activeStates[at]);
  }
  numNormalCatsFound = data->numNormalCatsFound;
  numCatsRehomed = data->numCatsRehomed;
  numSpecialCatsFound = data->numSpecialCatsFound;
  for (int i = 0; i < data->numCatsRehomed; ++i) {
    if (stopRequested()) return true;
    auto at = static_cast<std::size_t>(i);
    RecordRehome(data->rehomedCatNames[at], static_cast<CatType>(data->rehomedCatTypes[at]), data->ownerNames[at],
                 data->ownerIndexes[at]);
  }
  loadWindows_.reset();
  for (int t : data->availableUniqueCats) availableUniqueCats.push_back(static_cast<CatType>(t));
  ApplyTimeElapsedToCats(data->date);
  // The whole roster and history are read for the saves now, with the load, rather than by
  // the first save.
  savedRoster_.Refresh(cats);
  savedRehomes_.Refresh(rehomeRecords, RehomeEntries());
  return true;
}

void GameManager::ApplyTimeElapsedToCats(engine::LocalDateTime previousDate) {
  engine::LocalDateTime now = engine::Clock::Now();
  if (previousDate > now) return;  // a clock set back gives no decay
  // Whole seconds, truncated; capped so a save from long ago cannot overflow the count.
  const std::int64_t elapsed = (now.ticks - previousDate.ticks) / engine::LocalDateTime::TicksPerSecond;
  const int seconds = static_cast<int>(std::min<std::int64_t>(elapsed, std::numeric_limits<int>::max()));
  OfflineProgress progress;
  progress.secondsAway = elapsed;
  for (auto& go : activeCats) {
    Cat* c = CatOf(go);
    if (!c) continue;
    const int fullness = c->Fullness(), relationship = c->Relationship(), entertainment = c->Entertainment();
    c->ApplyTimeElapsed(seconds);
    progress.cats.push_back({c->GetName(), fullness - c->Fullness(), relationship - c->Relationship(),
                             entertainment - c->Entertainment()});
  }
  offlineProgress_ = std::move(progress);
}

std::optional<OfflineProgress> GameManager::TakeOfflineProgress() {
  std::optional<OfflineProgress> taken = std::move(offlineProgress_);
  offlineProgress_.reset();
  return taken;
}

// ---------------- scene changes ----------------

void GameManager::LoadFeedingMiniGame() { StartTransition(SceneBuildData::feedingSceneBuildIndex); }

void GameManager::LoadEntertainmentMiniGame() { StartTransition(SceneBuildData::pettingSceneBuildIndex); }

void GameManager::StartTransition(int buildIndex) {
  if (isTransitioning_ || isMinigameActive) return;
  isTransitioning_ = true;
  StartCoroutine(Transition(buildIndex));
}

engine::Task GameManager::Transition(int buildIndex) {
  Engine& engine = Engine::Current();
  // From here until the minigame has loaded the room takes no input: a tap during the fade
  // would select, store or swap the cat the player chose, or bring back what was hidden.
  const engine::InputGate::Hold quiet = engine::Input::CloseGate();
  BlackoutFade fade = BeginBlackout();
  // The minigame's pictures are made on worker threads while the screen fades, so that its
  // first frame finds them ready.
  engine::PictureWarmup::Of(engine).AskForScene(buildIndex);
  while (!fade.Advance(blackoutTVal)) co_await engine::NextFrame{};
  isBlackingOut = false;
  DeleteClearList();
  co_await engine::WaitSeconds{1};
  isMinigameActive = true;
  // From here the stats stand still until the return, so these are the ones the game began with.
  statsAtMinigameStart_.reset();
  if (Cat* cat = selectedCat.get()) {
    const CatAI* ai = cat->gameObject().GetComponent<CatAI>();
    statsAtMinigameStart_ = StatsAtMinigameStart{Ref<Cat>(cat), cat->Fullness(), cat->Relationship(),
                                                 cat->Entertainment(), ai && ai->BondFell()};
  }
  SaveActiveCatPositions();
  MoveAllActiveCats(false);
  blackoutTVal = 0;
  isTransitioning_ = false;
  engine.LoadScene(buildIndex);
}

BlackoutFade GameManager::BeginBlackout() {
  SaveData();
  isBlackingOut = true;
  blackout = Engine::Current().FindWithTag("Blackout");
  HideMainSceneWindows();
  BlackoutFade fade;
  fade.Begin(blackout.get());
  return fade;
}

void GameManager::LeaveToMainMenu() {
  if (isTransitioning_ || isMinigameActive) return;
  isTransitioning_ = true;
  StartCoroutine(TransitionToMainMenu());
}

engine::Task GameManager::TransitionToMainMenu() {
  Engine& engine = Engine::Current();
  const engine::InputGate::Hold quiet = engine::Input::CloseGate();
  BlackoutFade fade = BeginBlackout();
  while (!fade.Advance(blackoutTVal)) co_await engine::NextFrame{};
  isBlackingOut = false;
  blackoutTVal = 0;
  // The menu holds no game: the next one is rebuilt from the save just written. Nothing
  // may save after this point, or a half-torn-down roster would replace the file.
  gameStarted_ = false;
  for (auto& cat : cats)
    if (cat) engine.Destroy(*cat);
  for (auto& record : rehomeRecords)
    if (record) engine.Destroy(*record);
  DeleteClearList();
  engine.Destroy(gameObject());
  engine.LoadScene(SceneBuildData::mainMenuSceneBuildIndex);
}

void GameManager::LoadMainScene() {
  minigameOutcome_.reset();
  if (statsAtMinigameStart_) {
    const StatsAtMinigameStart& start = *statsAtMinigameStart_;
    if (Cat* cat = start.cat.get()) {
      MinigameOutcome outcome{start.cat,
                              {start.fullness, start.relationship, start.entertainment},
                              {cat->Fullness(), cat->Relationship(), cat->Entertainment()},
                              start.bondFell};
      if (outcome.Changed()) minigameOutcome_ = outcome;
    }
  }
  statsAtMinigameStart_.reset();
  SaveData();
  isMinigameActive = false;
  MoveAllActiveCats(true);
  ReleaseSelectedPoses();
  Engine::Current().LoadScene(SceneBuildData::mainGameSceneBuildIndex);
}

void GameManager::LeaveMinigame() {
  if (statsAtMinigameStart_) {
    const StatsAtMinigameStart& start = *statsAtMinigameStart_;
    if (Cat* cat = start.cat.get()) {
      // The relationship goes back without its event: the cat's mood reads every relationship
      // event as news (a fall, or a value of 0, makes it cross, and a cross cat stands still in
      // the room for good), and nothing fell. Its mood only takes the value as the one to
      // compare with; the room's windows read it afresh when the room loads.
      // The stats are written as plain fields, so the cat tells the next save to read it again.
      cat->_relationship = start.relationship;
      cat->MarkSavedFieldsChanged();
      if (CatAI* ai = cat->gameObject().GetComponent<CatAI>()) ai->TakeRelationshipAsIs(start.relationship);
      if (cat->_fullness != start.fullness) {
        cat->_fullness = start.fullness;
        cat->MarkSavedFieldsChanged();
        cat->OnHungerUpdated.Raise(start.fullness);
      }
      if (cat->_entertainment != start.entertainment) {
        cat->_entertainment = start.entertainment;
        cat->MarkSavedFieldsChanged();
        cat->OnEntertainmentUpdated.Raise(start.entertainment);
      }
    }
  }
  LoadMainScene();
}

std::optional<MinigameOutcome> GameManager::TakeMinigameOutcome() {
  std::optional<MinigameOutcome> outcome = std::move(minigameOutcome_);
  minigameOutcome_.reset();
  return outcome;
}

// The main scene comes back with no cat selected, so none may stay paused in its selected
// pose, a stored cat included (the pop-up can send one into a minigame): once it roams again
// it would stand frozen until tapped twice.
void GameManager::ReleaseSelectedPoses() {
  for (auto& go : cats)
    if (CatAI* ai = go ? go->GetComponent<CatAI>() : nullptr; ai && ai->isSelected) ai->deselectCat();
}

GameObject* GameManager::CopySelectedCatForMinigame(engine::Vector3 position) {
  Cat* selected = selectedCat.get();
  if (!selected) return nullptr;
  GameObject& copy = Engine::Current().Instantiate(selected->gameObject(), position);
  copy.name = kMinigameCatName;
  // A stored cat is copied as it waits, with its sprite, animator and colliders off (or, one
  // that never roamed, without them).
  SetCatParked(copy, false, *catData);
  return &copy;
}

void GameManager::MoveAllActiveCats(bool isReturningToMainScene) {
  for (std::size_t i = 0; i < activeCats.size(); ++i) {
    GameObject* cat = activeCats[i].get();
    if (!cat) continue;
    if (!isReturningToMainScene) {
      cat->transform().SetPosition({hidePos.x, hidePos.y, 0});
    } else if (i < activeCatPositions.size()) {
      // The transition remembered a place for each roaming cat; one without stays put.
      cat->transform().SetPosition({activeCatPositions[i].x, activeCatPositions[i].y, 0});
    }
  }
}

void GameManager::SaveActiveCatPositions() {
  ClearActiveCatPositions();
  for (auto& go : activeCats) {
    engine::Vector3 p = go ? go->transform().position() : engine::Vector3{hidePos.x, hidePos.y, 0};
    activeCatPositions.push_back({p.x, p.y});
  }
}

// The tutorial button and every window that hides for a transition, when they show.
void GameManager::HideMainSceneWindows() {
  Engine& engine = Engine::Current();
  if (GameObject* tutorialButton = engine.FindWithTag(sceneobject::kTutorialButton)) tutorialButton->SetActive(false);
  for (IHiddenDuringTransition* window : engine.FindObjectsOfType<IHiddenDuringTransition>()) window->HideSelf();
}

void GameManager::DeleteClearList() {
  for (auto& go : sceneObjectsToClear)
    if (go) Engine::Current().Destroy(*go);
  sceneObjectsToClear.clear();
}
