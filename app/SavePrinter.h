#pragma once
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>

class PlayerData;

// A save record's eighteen fields as JSON, in the file's declaration order; the date as
// "YYYY-MM-DDTHH:MM:SS.mmm".
nlohmann::ordered_json PlayerDataJson(const PlayerData& data);

// `catfoster save show FILE`: prints the version of the game reading it ("catfosterVersion",
// first) and the save file's eighteen fields as one JSON object on `out` and answers 0, or prints a one-line reason on `err` and answers 1 when the file cannot
// be read or used. The file is only read, never moved or changed.
int RunSaveShow(const std::string& file, std::ostream& out, std::ostream& err);
