#pragma once
// The colours of every window, board and menu, by what they are for. Text sits on the cream
// panels and cards, so the inks are warm browns of falling strength; the orange accents mark
// what a player should read first.
#include "platform/Math.h"

namespace Palette {

inline const engine::Color kInk{0.29f, 0.20f, 0.14f, 1};        // titles, names, body text
inline const engine::Color kSoftInk{0.45f, 0.34f, 0.25f, 1};    // longer texts, hints, the version
inline const engine::Color kTitleInk{0.42f, 0.24f, 0.13f, 1};   // the game's name on the main menu
inline const engine::Color kButtonInk{0.36f, 0.20f, 0.10f, 1};  // labels on the cream buttons and tabs
inline const engine::Color kOnButton{1, 1, 1, 1};               // labels on the coloured buttons
inline const engine::Color kAccent{0.85f, 0.45f, 0.20f, 1};     // counts and a key being waited for
inline const engine::Color kTraitInk{0.78f, 0.42f, 0.20f, 1};   // a cat's traits on its cards
inline const engine::Color kNoticeInk{0.74f, 0.22f, 0.20f, 1};  // why an action did nothing
inline const engine::Color kDim{0.16f, 0.10f, 0.06f, 0.45f};    // a window's screen over what is behind
inline const engine::Color kTrayPlate{0.96f, 0.80f, 0.58f, 1};  // behind the side tray's chosen button

}  // namespace Palette
