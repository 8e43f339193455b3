#include "platform/NumberFormat.h"

#include <charconv>
#include <clocale>
#include <cmath>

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
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                      std::chars_format::general, kSignificantDigits);
    std::string text(buffer, result.ptr);
    UpperExponent(text);
    ReplaceSeparator(text, decimalSeparator);
    return text;
}

std::string NumberFormat::Integer(std::int64_t value) {
    return std::to_string(value);
}

} // namespace platform
