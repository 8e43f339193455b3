#pragma once

#include "model/Player.h"
#include "platform/nrbf/ClassInfo.h"
#include "platform/nrbf/TypeInfo.h"

#include "platform/nrbf/ClassObject.h"
#include "platform/nrbf/Graph.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Assets::Scriptts::Models {

// The class descriptions of a player graph whose game types live in one library, and the enum values the
// game defines (nested values carry no identity, so one object serves every use); a writer builds them
// once and keeps them for its saves. They live in `graph` and keep their addresses when moved.
struct StoredClasses {
    using Info = const platform::nrbf::ClassInfo*;

    // Descriptions for `library` (a full identity).
    static StoredClasses Build(const std::string& library);

    platform::nrbf::Graph graph;
    std::string library;
    Info player;
    Info talent;
    Info itemDrop;
    Info culture;
    Info dictionary;
    Info itemTypes;
    Info talentsTypes;
    Info zoneTypes;
    Info talentList;
    Info itemList;
    // A map that never held an entry has no KeyValuePairs member.
    Info zoneMapEmpty;
    Info zoneMap;
    Info talentMapEmpty;
    Info talentMap;
    Info zonePair;
    Info talentPair;
    Info zoneComparer;
    Info talentComparer;
    platform::nrbf::TypeInfo talentElement;
    platform::nrbf::TypeInfo itemElement;
    platform::nrbf::TypeInfo zonePairElement;
    platform::nrbf::TypeInfo talentPairElement;

    // The descriptions that go with a record, enum or list element type of the stored records.
    template <class Record> const Info& ClassOf() const {
        if constexpr (std::is_same_v<Record, Player>) {
            return player;
        } else if constexpr (std::is_same_v<Record, TalentsPlayer>) {
            return talent;
        } else {
            static_assert(std::is_same_v<Record, ItemDrop>);
            return itemDrop;
        }
    }
    template <class E> const Info& EnumClass() const {
        if constexpr (std::is_same_v<E, Culture>) {
            return culture;
        } else if constexpr (std::is_same_v<E, Dictionary>) {
            return dictionary;
        } else if constexpr (std::is_same_v<E, ItemTypes>) {
            return itemTypes;
        } else if constexpr (std::is_same_v<E, TalentsTypes>) {
            return talentsTypes;
        } else {
            static_assert(std::is_same_v<E, ZoneTypes>);
            return zoneTypes;
        }
    }
    template <class Element> const Info& ListClass() const {
        return std::is_same_v<Element, TalentsPlayer> ? talentList : itemList;
    }
    template <class Element> const platform::nrbf::TypeInfo& ElementType() const {
        return std::is_same_v<Element, TalentsPlayer> ? talentElement : itemElement;
    }

    // An enum value of the class `info`; the values the game defines are built once and shared, since
    // nested values carry no identity.
    // A value the game does not define is made in `graph`.
    platform::nrbf::ClassObject& EnumValue(Info info, int value, platform::nrbf::Graph& graph) const;

private:
    struct Values {
        Info info;
        std::vector<platform::nrbf::ClassObject*> byValue;
    };
    void ShareEnumValues(const Info& info, int count);
    std::vector<Values> enumValues_;
};

} // namespace Assets::Scriptts::Models
