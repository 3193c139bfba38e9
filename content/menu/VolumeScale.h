#pragma once
// How the settings page shows a volume. The store and the mixer keep decibels, from the
// mixer's silence (-80 dB) up to 0 dB; the page shows that range as 0-100 %, a straight line
// in decibels, so the number is where the slider's handle stands along its track (each
// 0.8 dB is one percent). Nothing stored changes: the slider still runs in decibels.
#include <string>

namespace VolumeScale {

// 0 at silence or below, 100 at 0 dB or above.
float PercentFromDecibels(float dB);
// The inverse, for 0-100 (clamped): DecibelsFromPercent(PercentFromDecibels(dB)) == dB
// within float rounding for every volume the page can store.
float DecibelsFromPercent(float percent);
// The value label: "Off" at silence, otherwise the whole percent ("64%"), never "0%" for a
// volume that is still heard.
std::string VolumeText(float dB);

}  // namespace VolumeScale
