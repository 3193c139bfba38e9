#pragma once
// The game's version, one number for the whole build: the command line's --version, the
// settings page's corner, `save show` and the package all show this one.

// "1.0.0": the version alone.
const char* GameVersion();
