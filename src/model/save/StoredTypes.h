#pragma once

#include <string>
#include <string_view>

namespace Assets::Scriptts::Models {

// Names the save file gives the game's classes, their library and the platform's collection types.
class StoredTypes {
public:
    StoredTypes() = delete;

    // The library name this game writes into a new save file: the one the platform's own build of
    // the stored classes carries, so the platform loads our saves without being told a new name.
    static constexpr std::string_view GameLibrary = "GameModel";
    // The name the platform's serializer writes when the stored classes are built as its own library.
    static constexpr std::string_view ReferenceLibrary = "GameModel";

    // "Name, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null".
    static std::string LibraryIdentity(std::string_view name);

    // "Assets.Scriptts.Models." + name.
    static std::string Model(std::string_view name);
    // The platform's generic list, map, key/value pair and enum comparer over game types of `library`
    // (a full identity); map values are always the platform's Int32.
    static std::string List(std::string_view element, std::string_view library);
    static std::string Map(std::string_view key, std::string_view library);
    static std::string Pair(std::string_view key, std::string_view library);
    static std::string Comparer(std::string_view key, std::string_view library);
};

} // namespace Assets::Scriptts::Models
