#pragma once
struct GameContent;
struct MainSceneWindows;
namespace engine {
class Engine;
}

// The tutorial: the help button in the top-right corner ("TutorialButton", tagged so the
// scene transition finds it) and the text panel it opens ("TutorialText"). Their bindings
// to the selection's ToggleTutorialActive are made by the pop-up's builder.
void BuildTutorial(engine::Engine& engine, const GameContent& content, MainSceneWindows& windows);
