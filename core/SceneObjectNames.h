#pragma once
// The names of the main scene's windows and controls as scene objects. The builders name the
// objects with them, and everything that finds a window by name (the replay scripts'
// expect-shown, the random player, the tests, the benchmarks) looks it up with them, so a
// window renamed in one place is renamed everywhere. Each window is run by the class named
// beside it.
namespace sceneobject {

inline constexpr char kPopUp[] = "PopUp";                  // CatPopUpHandler
inline constexpr char kSideTray[] = "SideTray";            // SliderMenu
inline constexpr char kDiscoverBoard[] = "DiscoverBoard";  // Discover
inline constexpr char kStorageList[] = "StorageList";      // CatStorageHandler
inline constexpr char kRehomeBoard[] = "RehomeBoard";      // RehomeManager
inline constexpr char kRehomeHistory[] = "RehomeHistory";  // RehomeHistoryHandler
inline constexpr char kIDPage[] = "IDPage";                // IDHandler
inline constexpr char kCollectionBook[] = "CollectionBook";  // CollectionBook, opened from the ID page
inline constexpr char kTutorialText[] = "TutorialText";
// The help button; also its tag, by which the scene transition finds it.
inline constexpr char kTutorialButton[] = "TutorialButton";
// The settings window, which opens and closes.
inline constexpr char kSettingsPage[] = "SettingsPage";

}  // namespace sceneobject
