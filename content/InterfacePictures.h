#pragma once
#include <vector>

#include "platform/Engine.h"
#include "platform/render/Painter.h"

// Every picture the interface under the scene's canvases can show, at the size its rectangle
// has now: the windows not open yet included, the buttons' hover, pressed and disabled
// faces, the pictures an image is given only when its window opens (PicturesItMayShow), and
// those of list cards not made yet, at the size their list will give them
// (PicturesItsCardsShow). A scene asks for them ahead when it is built, so that a window
// opening later finds its pictures made.
std::vector<engine::PictureAhead> InterfacePictures(engine::Engine& engine);

// Every text label under the scene's canvases, shown or not, with the text it holds now (an
// empty one too: the text it is dealt later is drawn in its font).
std::vector<engine::TextAhead> InterfaceTexts(engine::Engine& engine);

// Asks, once the scene is drawn in a window, for InterfacePictures and InterfaceTexts of the
// scene just built, with the windows filled only when first shown (BuildOnFirstShow) filled
// first, hidden.
void AskForInterfacePicturesAhead(engine::Engine& engine);
