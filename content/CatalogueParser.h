#pragma once
#include <string>
#include <string_view>

#include "content/Catalogue.h"

// Reads the text of content/data/catalogue.json into a Catalogue: counts, maxima, names,
// unique cats, template values and the spawn area. Pictures and templates are left to
// LoadCatalogue. Throws engine::AssetError naming `file` and the broken entry when the text
// is not JSON, an entry is missing or of the wrong kind, or a value is out of its range (a
// count or a maximum below 0, a number too large for its field).
Catalogue ParseCatalogue(std::string_view text, const std::string& file);
