#pragma once

#include "model/Player.h"

#include <array>
#include <climits>
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace Assets::Scriptts::Models {

// One stored member of a record: its name in the file, the record's member, and the versions of the
// record (its LastVersion) that store it. How it is stored follows from the member's type: int and bool
// as primitives, an optional string as a string, an enum as a nested record of its type, a list or a map
// in the platform's collection shape.
template <class Record, class T> struct StoredField {
    using Type = T;

    // A property's compiler-made backing field, "<Property>k__BackingField", or a plain field's name.
    std::string_view stored;
    T Record::*member;
    int sinceVersion = 0;
    int untilVersion = INT_MAX;

    // The property (or field) name, which the save tool's JSON and the test printers use.
    constexpr std::string_view Property() const {
        return stored.starts_with('<') ? stored.substr(1, stored.find('>') - 1) : stored;
    }
};

template <class R, class T> constexpr StoredField<R, T> Field(std::string_view stored, T R::*member) {
    return {stored, member};
}

// The stored records, each in declaration order, which is the order of its members in the file. Adding a
// stored field is one row here; the class descriptions, the graph reader and writer, the save tool's JSON
// and the test printers all walk these rows.
struct StoredRecords {
    // clang-format off
    static constexpr auto PlayerFields = std::make_tuple(
        Field("<LastVersion>k__BackingField",                  &Player::LastVersion),
        Field("<SelectedLanguage>k__BackingField",             &Player::SelectedLanguage),
        Field("<EnableSound>k__BackingField",                  &Player::EnableSound),
        Field("<Talents>k__BackingField",                      &Player::Talents),
        Field("<ZonesStatus>k__BackingField",                  &Player::ZonesStatus),
        Field("<Inventory>k__BackingField",                    &Player::Inventory),
        Field("<Name>k__BackingField",                         &Player::Name),
        Field("<Level>k__BackingField",                        &Player::Level),
        Field("<CurrentExp>k__BackingField",                   &Player::CurrentExp),
        Field("<CurrentHealth>k__BackingField",                &Player::CurrentHealth),
        Field("<CurrentMana>k__BackingField",                  &Player::CurrentMana),
        Field("<CarriedHealthPotions>k__BackingField",         &Player::CarriedHealthPotions),
        Field("<CarriedManaPotions>k__BackingField",           &Player::CarriedManaPotions),
        Field("<IsAlive>k__BackingField",                      &Player::IsAlive),
        Field("<SpellFreeShotsAvailable>k__BackingField",      &Player::SpellFreeShotsAvailable),
        Field("<IsBlessed>k__BackingField",                    &Player::IsBlessed),
        Field("<MasterOfLifeAvailableCharges>k__BackingField", &Player::MasterOfLifeAvailableCharges));

    static constexpr auto TalentFields = std::make_tuple(
        Field("<Id>k__BackingField",               &TalentsPlayer::Id),
        Field("nameId",                            &TalentsPlayer::nameId),
        Field("descriptionId",                     &TalentsPlayer::descriptionId),
        Field("<CurrentLevel>k__BackingField",     &TalentsPlayer::CurrentLevel),
        Field("<MaxLevel>k__BackingField",         &TalentsPlayer::MaxLevel),
        Field("<RankSet>k__BackingField",          &TalentsPlayer::RankSet),
        Field("unlockRequisit",                    &TalentsPlayer::unlockRequisit),
        Field("<UnlockConditions>k__BackingField", &TalentsPlayer::UnlockConditions));

    static constexpr auto ItemDropFields = std::make_tuple(
        Field("<Id>k__BackingField",       &ItemDrop::Id),
        Field("<Quantity>k__BackingField", &ItemDrop::Quantity));
    // clang-format on
};

// The table of a record type.
template <class Record> constexpr const auto& TableOf();
template <> constexpr const auto& TableOf<Player>() {
    return StoredRecords::PlayerFields;
}
template <> constexpr const auto& TableOf<TalentsPlayer>() {
    return StoredRecords::TalentFields;
}
template <> constexpr const auto& TableOf<ItemDrop>() {
    return StoredRecords::ItemDropFields;
}

// The stored member names of the record, in order.
template <class Record> constexpr auto StoredNames() {
    const auto& table = TableOf<Record>();
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<std::string_view, sizeof...(I)>{std::get<I>(table).stored...};
    }
    (std::make_index_sequence<std::tuple_size_v<std::decay_t<decltype(table)>>>{});
}

// Calls f(field, index) for each row of the record's table, in order.
template <class Record, class F> void ForEachField(F&& f) {
    const auto& table = TableOf<Record>();
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (f(std::get<I>(table), I), ...);
    }
    (std::make_index_sequence<std::tuple_size_v<std::decay_t<decltype(table)>>>{});
}

template <class Record> constexpr std::size_t FieldCount() {
    return std::tuple_size_v<std::decay_t<decltype(TableOf<Record>())>>;
}

// The stored name of each type the records hold: the class of an enum or of a list's elements, which the
// file names "Assets.Scriptts.Models." + this.
template <class T> constexpr std::string_view StoredName();
template <> constexpr std::string_view StoredName<Culture>() {
    return "Culture";
}
template <> constexpr std::string_view StoredName<Dictionary>() {
    return "Dictionary";
}
template <> constexpr std::string_view StoredName<ItemTypes>() {
    return "ItemTypes";
}
template <> constexpr std::string_view StoredName<TalentsTypes>() {
    return "TalentsTypes";
}
template <> constexpr std::string_view StoredName<ZoneTypes>() {
    return "ZoneTypes";
}
template <> constexpr std::string_view StoredName<TalentsPlayer>() {
    return "TalentsPlayer";
}
template <> constexpr std::string_view StoredName<ItemDrop>() {
    return "ItemDrop";
}
template <> constexpr std::string_view StoredName<Player>() {
    return "Player";
}

template <class T> struct IsList : std::false_type {};
template <class T> struct IsList<List<T>> : std::true_type { using Element = T; };
template <class T> struct IsMap : std::false_type {};
template <class K> struct IsMap<Map<K, int>> : std::true_type { using Key = K; };

} // namespace Assets::Scriptts::Models
