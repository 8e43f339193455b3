#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Assets::Scriptts::Models {

template <class E> struct EnumName {
    E Value;
    std::string_view Name;
};

// A value without a name prints as its number, as the platform prints undefined enum values.
template <class E> std::string NameOf(std::span<const EnumName<E>> names, E value) {
    for (const auto& entry : names) {
        if (entry.Value == value) {
            return std::string(entry.Name);
        }
    }
    return std::to_string(static_cast<long long>(value));
}

template <class E> bool ParseName(std::span<const EnumName<E>> names, std::string_view text, E& out) {
    for (const auto& entry : names) {
        if (entry.Name == text) {
            out = entry.Value;
            return true;
        }
    }
    return false;
}

} // namespace Assets::Scriptts::Models
