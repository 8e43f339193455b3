#pragma once

#include <string>
#include <type_traits>

namespace Assets::Scriptts::Models {

// Text of a collection key for error messages: enum names through their ToString, numbers in decimal.
template <class K> std::string KeyText(const K& key) {
    if constexpr (std::is_convertible_v<const K&, std::string>) {
        return std::string(key);
    } else if constexpr (std::is_enum_v<K>) {
        return ToString(key);
    } else {
        return std::to_string(key);
    }
}

} // namespace Assets::Scriptts::Models
