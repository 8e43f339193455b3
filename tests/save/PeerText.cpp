/*
 * Turns a player record into key=value text that can be compared with the peer's dump. Record
 * walks the field table of a record type, and overload resolution picks the Value that prints each
 * member. The list overload calls back into Record for its entries, so keys grow into paths such
 * as list[0].member. Everything is appended to one string in table order.
 */
#include "PeerText.h"

#include "model/save/StoredRecords.h"

#include <cstdio>
#include <type_traits>

using namespace Assets::Scriptts::Models;

namespace {

std::string Bool(bool value) {
    return value ? "true" : "false";
}

std::string Quote(const std::optional<std::string>& text) {
    // An absent string prints as a bare null, which differs from the quoted text "null".
    if (!text) {
        return "null";
    }
    std::string quoted = "\"";
    for (char c : *text) {
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", c);
                quoted += escape;
            } else {
                quoted += c;
            }
        }
    }
    return quoted + "\"";
}

template <class K> void MapLines(std::string& out, const std::string& key, const Map<K, int>& map) {
    // A null map and an empty one stay distinct: the first prints key=null, the second
    // key.Count=0.
    if (map.StoredNull) {
        out.append(key).append("=null\n");
        return;
    }
    out += key + ".Count=" + std::to_string(map.Count()) + "\n";
    int i = 0;
    // Pairs are numbered in the map's own iteration order; nothing is sorted here.
    for (const auto& [k, v] : map) {
        out += key + "[" + std::to_string(i++) + "]=" + ToString(k) + ":" + std::to_string(v) + "\n";
    }
}

// "key=null" for a null list; otherwise the count, then each entry's lines or "key[i]=null".
template <class T, class Lines>
void ListLines(std::string& out, const std::string& key, const List<T>& list, Lines lines) {
    if (list.StoredNull) {
        out.append(key).append("=null\n");
        return;
    }
    out += key + ".Count=" + std::to_string(list.StoredCount()) + "\n";
    int i = 0;
    // The index advances on null entries too, so a null between two entries prints as key[1]=null
    // and the next entry keeps index 2.
    list.ForEachStored([&](const T* entry) {
        std::string k = key;
        k.append("[").append(std::to_string(i++)).append("]");
        if (entry) {
            lines(std::string(k).append("."), *entry);
        } else {
            out.append(k).append("=null\n");
        }
    });
}

// One line per stored member as the peer prints it, walking the record's table.
class Lines {
public:
    std::string out;

    template <class R> void Record(const std::string& prefix, const R& record) {
        ForEachField<R>([&](const auto& field, std::size_t) {
            Value(std::string(prefix).append(field.Property()), record.*field.member);
        });
    }

private:
    void Line(const std::string& key, const std::string& value) {
        out.append(key).append("=").append(value).append("\n");
    }
    void Value(const std::string& key, int value) { Line(key, std::to_string(value)); }
    void Value(const std::string& key, bool value) { Line(key, Bool(value)); }
    void Value(const std::string& key, const std::optional<std::string>& text) { Line(key, Quote(text)); }
    template <class E>
    requires std::is_enum_v<E>
    void Value(const std::string& key, E value) { Line(key, ToString(value)); }
    template <class T> void Value(const std::string& key, const List<T>& list) {
        // The key arrives with its trailing dot, as in key[0]., and serves as the prefix for the
        // entry's own members.
        ListLines(out, key, list, [&](const std::string& k, const T& entry) { Record(k, entry); });
    }
    template <class K> void Value(const std::string& key, const Map<K, int>& map) { MapLines(out, key, map); }
};

} // namespace

std::string PeerText(const Player& p) {
    Lines lines;
    lines.Record("", p);
    return lines.out;
}
