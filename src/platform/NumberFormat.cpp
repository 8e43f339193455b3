#include "platform/NumberFormat.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>

namespace platform {

namespace {

constexpr int kSignificantDigits = 7;

// "1e-05" -> "1E-05"; the exponent keeps at least two digits, as to_chars already writes it.
void UpperExponent(std::string& text) {
    const auto e = text.find('e');
    if (e != std::string::npos) {
        text[e] = 'E';
    }
}

void ReplaceSeparator(std::string& text, std::string_view separator) {
    const auto point = text.find('.');
    if (point != std::string::npos) {
        text.replace(point, 1, separator);
    }
}

} // namespace

std::string NumberFormat::Float(float value) {
    const std::lconv* conventions = std::localeconv();
    const char* point = conventions && conventions->decimal_point && *conventions->decimal_point
                            ? conventions->decimal_point
                            : ".";
    return Float(value, point);
}

std::string NumberFormat::Float(float value, std::string_view decimalSeparator) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    if (value == 0.0f) {
        return "0"; // negative zero too
    }
    // As std::to_chars with chars_format::general would write it (which is printf's %g in the C locale);
    // printf, because the browser build's library has no floating-point to_chars.
    char buffer[32];
    const int length =
        std::snprintf(buffer, sizeof buffer, "%.*g", kSignificantDigits, static_cast<double>(value));
    std::string text(buffer, static_cast<std::size_t>(std::max(length, 0)));
    UpperExponent(text);
    ReplaceSeparator(text, decimalSeparator);
    return text;
}

std::string NumberFormat::Integer(std::int64_t value) {
    return std::to_string(value);
}

} // namespace platform
