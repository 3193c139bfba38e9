#pragma once
struct GameContent;
struct MainSceneWindows;
namespace engine {
class Engine;
}

// The collection book ("CollectionBook"), run by CollectionBook: an open book with a card for
// every kind of cat, three to a page. A "Collection" button on the ID page opens it over the
// page; its close button and Esc go back to the ID page.
void BuildCollectionBookWindow(engine::Engine& engine, const GameContent& content, MainSceneWindows& windows);
