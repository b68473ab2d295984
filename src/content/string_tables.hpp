#pragma once
// The string tables of assets/strings/: one file per language, named for its code (en.json,
// zh.json), each an object from key to text. English must load; another language whose file is
// malformed is left out with one error line, and the game speaks English instead.

#include <map>
#include <string>
#include <string_view>

#include "settings/string_table.hpp"

namespace platform {
class Scene;
}  // namespace platform

namespace settings {
class Language;
}  // namespace settings

namespace content {

class FieldReader;

/// The texts of the table file whose root is `root`: every value a text, the language's name
/// among them. Throws DataError.
std::map<std::string, std::string> ReadStringTable(const FieldReader& root);
/// Every table in the strings folder of the assets, English first. Throws DataError when the
/// English one is missing or malformed.
settings::StringTable LoadStringTables();
/// The language controller of `scene`, speaking every loaded table; made before the scene's
/// labels so that they are built in the player's language.
settings::Language& AddLanguage(platform::Scene& scene);

/// Key of the name of the trap whose controller class is `controller`.
std::string TrapNameKey(std::string_view controller);
/// Key of the name of trap family `name` (as the shop file calls it).
std::string FamilyNameKey(std::string_view name);
/// Key of the name of map `index`.
std::string MapNameKey(int index);
/// Key of the name of the time of day `name` (as the sky file calls it).
std::string SkyNameKey(std::string_view name);

}  // namespace content
