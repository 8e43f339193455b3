/*
 * Composes the type and library names that the save file stores, as plain text with no state. The
 * generic names nest: a game type is put in brackets with its library, and that argument goes
 * inside the brackets of the collection's name.
 */
#include "model/save/StoredTypes.h"

#include <initializer_list>

namespace Assets::Scriptts::Models {
namespace {

constexpr std::string_view kInt32Argument =
    "[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]";
constexpr std::string_view kModel = "Assets.Scriptts.Models.";
constexpr std::string_view kGeneric = "System.Collections.Generic.";

std::string Concat(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) {
        text.append(part);
    }
    return text;
}

std::string GameArgument(std::string_view name, std::string_view library) {
    // The inner brackets keep the commas of the library identity apart from the comma between type
    // arguments. ZoneTypes gives "[Assets.Scriptts.Models.ZoneTypes, " followed by the library and
    // "]".
    return Concat({"[", kModel, name, ", ", library, "]"});
}

std::string Generic(std::string_view type, std::string_view key, std::string_view library) {
    return Concat({kGeneric, type, "[", GameArgument(key, library), ",", kInt32Argument, "]"});
}

} // namespace

std::string StoredTypes::LibraryIdentity(std::string_view name) {
    return Concat({name, ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"});
}

std::string StoredTypes::Model(std::string_view name) {
    return Concat({kModel, name});
}

std::string StoredTypes::List(std::string_view element, std::string_view library) {
    return Concat({kGeneric, "List`1[", GameArgument(element, library), "]"});
}

std::string StoredTypes::Map(std::string_view key, std::string_view library) {
    // The number after the backtick is the count of type arguments, and must match the two that
    // Generic writes: the key and Int32.
    return Generic("Dictionary`2", key, library);
}

std::string StoredTypes::Pair(std::string_view key, std::string_view library) {
    return Generic("KeyValuePair`2", key, library);
}

std::string StoredTypes::Comparer(std::string_view key, std::string_view library) {
    return Concat({kGeneric, "EnumEqualityComparer`1[", GameArgument(key, library), "]"});
}

} // namespace Assets::Scriptts::Models
