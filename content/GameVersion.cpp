#include "content/GameVersion.h"

// Set by the build from the project's version; only this file is rebuilt when it changes.
const char* GameVersion() { return CATFOSTER_VERSION; }
