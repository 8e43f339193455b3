#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Number to text as the platform's default format does it.
class NumberFormat {
public:
    // General format of a single-precision value: up to seven significant digits, no trailing
    // zeros, scientific ("1E-05", "1.234568E+07") below 1e-4 and from 1e7 on; the decimal
    // separator of the C locale in use.
    static std::string Float(float value);
    static std::string Float(float value, std::string_view decimalSeparator);

    static std::string Integer(std::int64_t value);
};

} // namespace platform
