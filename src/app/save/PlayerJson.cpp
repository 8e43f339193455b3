/*
 * Converts a player record to JSON and back by walking one field table, ForEachField, in both
 * directions, so a field listed there is written and required without further code here. On the
 * way out ValueJson picks the form by the field's type and RecordJson recurses into list entries;
 * on the way in ValueFrom and RecordFrom mirror them, with Reader carrying the path for error
 * messages. Collection counters are kept apart under bookkeeping and applied last, because they
 * are checked against the collections already filled. A fault throws and no partial record is
 * returned.
 */
#include "app/save/PlayerJson.h"

#include "app/save/PlayerJsonError.h"
#include "model/save/SaveFile.h"
#include "model/save/StoredRecords.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Assets::Scriptts::Models {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// ToString gives an undefined value as its digits, and that is how one is recognised: 99 without a
// name yields "99", equals to_string(99), and is written as the number 99, which Reader::Enum
// takes back.
template <class E> OrderedJson EnumJson(E value) {
    const std::string name = ToString(value);
    if (name == std::to_string(static_cast<int>(value))) {
        return static_cast<int>(value);
    }
    return name;
}

OrderedJson TextJson(const std::optional<std::string>& text) {
    return text ? OrderedJson(*text) : OrderedJson(nullptr);
}

template <class K> OrderedJson PairsJson(const Map<K, int>& map) {
    if (map.StoredNull) {
        return nullptr;
    }
    OrderedJson pairs = OrderedJson::array();
    for (const auto& [key, value] : map) {
        pairs.push_back({{"key", EnumJson(key)}, {"value", value}});
    }
    return pairs;
}

template <class K> OrderedJson MapBookkeeping(const Map<K, int>& map) {
    if (map.StoredNull) {
        return nullptr;
    }
    return {{"Version", map.Version}, {"HashSize", map.HashSize}};
}

template <class T> OrderedJson ListBookkeeping(const List<T>& list) {
    if (list.StoredNull) {
        return nullptr;
    }
    return {{"Capacity", list.Capacity}, {"_version", list.Version}};
}

// Stored order, null entries as null; a null list as null.
template <class T, class F> OrderedJson ListJson(const List<T>& list, F entryJson) {
    if (list.StoredNull) {
        return nullptr;
    }
    OrderedJson entries = OrderedJson::array();
    list.ForEachStored([&](const T* entry) { entries.push_back(entry ? entryJson(*entry) : OrderedJson()); });
    return entries;
}

// Declared ahead because the two recurse: ValueJson for a list needs RecordJson, which reaches
// ValueJson again through AddFields.
template <class Record> OrderedJson RecordJson(const Record& record);

// The field's type selects the overload, so a new kind of stored field needs one here and one in
// ValueFrom.
OrderedJson ValueJson(int value) {
    return value;
}
OrderedJson ValueJson(bool value) {
    return value;
}
OrderedJson ValueJson(const std::optional<std::string>& text) {
    return TextJson(text);
}
template <class E>
requires std::is_enum_v<E> OrderedJson ValueJson(E value) {
    return EnumJson(value);
}
template <class T> OrderedJson ValueJson(const List<T>& list) {
    return ListJson(list, RecordJson<T>);
}
template <class K> OrderedJson ValueJson(const Map<K, int>& map) {
    return PairsJson(map);
}

// Every stored member under its property name, in the table's order.
template <class Record> void AddFields(OrderedJson& json, const Record& record) {
    ForEachField<Record>([&](const auto& field, std::size_t) {
        json[std::string(field.Property())] = ValueJson(record.*field.member);
    });
}

template <class Record> OrderedJson RecordJson(const Record& record) {
    OrderedJson json = OrderedJson::object();
    AddFields(json, record);
    return json;
}

// The conditions array has one element per talent in list order and no names; ApplyBookkeeping
// pairs it with the talents by index.
OrderedJson Bookkeeping(const Player& p) {
    OrderedJson conditions = OrderedJson::array();
    for (const TalentsPlayer& t : p.Talents) {
        conditions.push_back(MapBookkeeping(t.UnlockConditions));
    }
    return {{"Talents", ListBookkeeping(p.Talents)},
            {"ZonesStatus", MapBookkeeping(p.ZonesStatus)},
            {"Inventory", ListBookkeeping(p.Inventory)},
            {"UnlockConditions", conditions}};
}

// The reading side: every value is looked up with its path, so a fault names its place.
class Reader {
public:
    // Keeps a reference, not a copy, so the parsed document must outlive the Reader and those made
    // from it by Member and At.
    Reader(const Json& json, std::string path) : json_(json), path_(std::move(path)) {}

    [[noreturn]] void Fail(const std::string& what) const {
        throw PlayerJsonError((path_.empty() ? std::string("the document") : path_) + ": " + what);
    }

    // The root has an empty path, so its members get no leading dot; deeper steps build up names
    // such as bookkeeping.UnlockConditions[2].HashSize.
    Reader Member(const std::string& name) const {
        if (!json_.is_object()) {
            Fail("expected an object");
        }
        const auto found = json_.find(name);
        if (found == json_.end()) {
            Fail("member " + name + " is missing");
        }
        return Reader(*found, path_.empty() ? name : path_ + "." + name);
    }
    // A member that is present but null counts as there, so "library": null goes on to be refused
    // instead of getting the default.
    bool Has(const std::string& name) const { return json_.is_object() && json_.contains(name); }
    bool IsNull() const { return json_.is_null(); }

    // Members beyond `known` are refused: a misspelt field would otherwise be dropped without a word.
    void OnlyMembers(const std::vector<std::string_view>& known) const {
        const std::set<std::string_view> names(known.begin(), known.end());
        for (const auto& item : json_.items()) {
            if (!names.contains(item.key())) {
                Fail("unknown member " + item.key());
            }
        }
    }

    std::size_t Size() const {
        if (!json_.is_array()) {
            Fail("expected an array");
        }
        return json_.size();
    }
    // Not bounds-checked: callers first get i below Size(), which also proves that the value is an
    // array.
    Reader At(std::size_t i) const { return Reader(json_[i], path_ + "[" + std::to_string(i) + "]"); }

    int Int() const {
        if (!json_.is_number_integer()) {
            Fail("expected an integer, found " + json_.dump());
        }
        const auto value = json_.get<long long>();
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
            Fail(json_.dump() + " is outside the 32-bit range");
        }
        return static_cast<int>(value);
    }
    bool Bool() const {
        if (!json_.is_boolean()) {
            Fail("expected true or false, found " + json_.dump());
        }
        return json_.get<bool>();
    }
    std::optional<std::string> Text() const {
        if (json_.is_null()) {
            return std::nullopt;
        }
        if (!json_.is_string()) {
            Fail("expected a string or null, found " + json_.dump());
        }
        return json_.get<std::string>();
    }
    // A number is taken even when no member has it, which lets undefined values survive the round
    // trip; a name must be known to TryParse.
    template <class E> E Enum() const {
        if (json_.is_number_integer()) {
            return static_cast<E>(Int());
        }
        E value{};
        if (!json_.is_string() || !TryParse(json_.get<std::string>(), value)) {
            Fail("expected a member name or a number, found " + json_.dump());
        }
        return value;
    }

private:
    const Json& json_;
    std::string path_;
};

template <class K> Map<K, int> PairsFrom(const Reader& r) {
    Map<K, int> map;
    if (r.IsNull()) {
        map.StoredNull = true;
        return map;
    }
    for (std::size_t i = 0; i < r.Size(); ++i) {
        const Reader pair = r.At(i);
        pair.OnlyMembers({"key", "value"});
        const K key = pair.Member("key").Enum<K>();
        // Compared after conversion, so the same key given once by name and once by number is
        // caught too.
        if (map.ContainsKey(key)) {
            pair.Fail("key " + ToString(key) + " appears twice");
        }
        map.Add(key, pair.Member("value").Int());
    }
    return map;
}

// Appends to what the list holds, so it must come in empty. Null entries are kept in place, since
// dropping them would shift the ones behind.
template <class T, class F> void ListFrom(const Reader& r, List<T>& list, F entryFrom) {
    if (r.IsNull()) {
        list.StoredNull = true;
        return;
    }
    for (std::size_t i = 0; i < r.Size(); ++i) {
        const Reader entry = r.At(i);
        if (entry.IsNull()) {
            list.AddNull();
        } else {
            list.Add(entryFrom(entry));
        }
    }
}

// Returns views, not copies, so the text behind Property() must outlive the walk over the table.
template <class Record> std::vector<std::string_view> PropertiesOf() {
    std::vector<std::string_view> names;
    ForEachField<Record>([&](const auto& field, std::size_t) { names.push_back(field.Property()); });
    return names;
}

template <class Record> Record RecordFrom(const Reader& r);

void ValueFrom(const Reader& r, int& out) {
    out = r.Int();
}
void ValueFrom(const Reader& r, bool& out) {
    out = r.Bool();
}
void ValueFrom(const Reader& r, std::optional<std::string>& out) {
    out = r.Text();
}
template <class E>
requires std::is_enum_v<E>
void ValueFrom(const Reader& r, E& out) {
    out = r.Enum<E>();
}
template <class T> void ValueFrom(const Reader& r, List<T>& out) {
    ListFrom(r, out, RecordFrom<T>);
}
template <class K> void ValueFrom(const Reader& r, Map<K, int>& out) {
    out = PairsFrom<K>(r);
}

// Member throws for an absent name, so no field is optional here; a null is accepted only where
// the type can hold one.
template <class Record> void FieldsFrom(const Reader& r, Record& record) {
    ForEachField<Record>([&](const auto& field, std::size_t) {
        ValueFrom(r.Member(std::string(field.Property())), record.*field.member);
    });
}

template <class Record> Record RecordFrom(const Reader& r) {
    // Unknown names are refused before fields are read, so a misspelt one is reported as itself
    // and not as a missing member.
    r.OnlyMembers(PropertiesOf<Record>());
    Record record;
    FieldsFrom(r, record);
    return record;
}

// A null collection has null bookkeeping, and only it.
bool NullBookkeeping(const Reader& r, bool storedNull) {
    // Both mismatches fail: counters for a null collection and null for a real one. True tells the
    // caller that there is nothing to apply.
    if (r.IsNull() != storedNull) {
        r.Fail(storedNull ? "expected null for a null collection" : "null for a collection that is not null");
    }
    return storedNull;
}

template <class T> void ApplyList(const Reader& r, List<T>& list) {
    if (NullBookkeeping(r, list.StoredNull)) {
        return;
    }
    r.OnlyMembers({"Capacity", "_version"});
    const int capacity = r.Member("Capacity").Int();
    // Capacity 4 with 5 stored entries is refused, 5 or more is accepted.
    if (capacity < list.StoredCount()) {
        r.Fail("Capacity " + std::to_string(capacity) + " is below the count " +
               std::to_string(list.StoredCount()));
    }
    list.Capacity = capacity;
    list.Version = r.Member("_version").Int();
}

template <class K> void ApplyMap(const Reader& r, Map<K, int>& map) {
    if (NullBookkeeping(r, map.StoredNull)) {
        return;
    }
    r.OnlyMembers({"Version", "HashSize"});
    const int hashSize = r.Member("HashSize").Int();
    // Zero fits only a map without entries: 0 with 3 entries fails, 0 with none passes, a negative
    // size always fails.
    if (hashSize < 0 || (hashSize == 0 && !map.Empty())) {
        r.Fail("HashSize " + std::to_string(hashSize) + " cannot hold " + std::to_string(map.Count()) +
               " entries");
    }
    map.Version = r.Member("Version").Int();
    map.HashSize = hashSize;
}

// Runs after FieldsFrom, because null state, counts and talents are all taken from the filled
// record. Once the object is present, all four members are required.
void ApplyBookkeeping(const Reader& r, Player& p) {
    r.OnlyMembers({"Talents", "ZonesStatus", "Inventory", "UnlockConditions"});
    ApplyList(r.Member("Talents"), p.Talents);
    ApplyMap(r.Member("ZonesStatus"), p.ZonesStatus);
    ApplyList(r.Member("Inventory"), p.Inventory);
    const Reader conditions = r.Member("UnlockConditions");
    // Checked before the loop, which indexes conditions with talent positions and would otherwise
    // run past a shorter array.
    if (conditions.Size() != static_cast<std::size_t>(p.Talents.Count())) {
        conditions.Fail("expected one entry per talent (" + std::to_string(p.Talents.Count()) + ")");
    }
    for (int i = 0; i < p.Talents.Count(); ++i) {
        ApplyMap(conditions.At(static_cast<std::size_t>(i)), p.Talents[i].UnlockConditions);
    }
}

} // namespace

// ordered_json keeps insertion order, so library comes first, then the fields in table order, then
// bookkeeping.
OrderedJson PlayerJson::ToJson(const SavedPlayer& saved) {
    OrderedJson json = {{"library", saved.library}};
    AddFields(json, *saved.player);
    json["bookkeeping"] = Bookkeeping(*saved.player);
    return json;
}

SavedPlayer PlayerJson::FromJson(const Json& json) {
    const Reader r(json, "");
    // Tested before OnlyMembers, which would walk an array's elements by index and complain of an
    // unknown member 0.
    if (!json.is_object()) {
        r.Fail("expected an object");
    }
    std::vector<std::string_view> known = PropertiesOf<Player>();
    known.insert(known.end(), {"library", "bookkeeping"});
    r.OnlyMembers(known);
    SavedPlayer saved{std::make_shared<Player>(Player::Blank{}), SaveFile::DefaultLibrary(), {}};
    if (r.Has("library")) {
        const auto library = r.Member("library").Text();
        if (!library || library->empty()) {
            r.Member("library").Fail("expected a library name");
        }
        saved.library = *library;
    }
    FieldsFrom(r, *saved.player);
    if (r.Has("bookkeeping")) {
        ApplyBookkeeping(r.Member("bookkeeping"), *saved.player);
    }
    return saved;
}

} // namespace Assets::Scriptts::Models
