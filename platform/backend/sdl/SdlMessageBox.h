#pragma once
#include <string>

namespace engine {

// Shows a message box with an OK button and waits for the player to close it; needs no
// window of the game's own. False when the system cannot show one (no display).
bool ShowErrorMessageBox(const std::string& title, const std::string& message);

}  // namespace engine
