#include "engine/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace mivane
{
namespace
{

constexpr int significantDigits = 9;
constexpr int exactDigits = 112; // enough to write any float without rounding

std::string toText(double value, std::chars_format format, int precision)
{
    std::array<char, 2 * exactDigits> text;
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value, format, precision).ptr};
}

char firstDroppedDigit(double magnitude)
{
    return toText(magnitude, std::chars_format::scientific, exactDigits)[significantDigits + 1];
}

/** For a number that no double can hold: is it too large, rather than too small? */
bool isTooLarge(std::string_view number)
{
    const auto mantissa = number.substr(0, number.find_first_of("eE"));
    const auto point = static_cast<double>(std::min(mantissa.find('.'), mantissa.size()));
    const auto firstDigit = static_cast<double>(mantissa.find_first_of("123456789"));
    const std::string exponent(number.substr(std::min(mantissa.size() + 1, number.size())));
    return point - firstDigit + std::strtod(exponent.c_str(), nullptr) > 0;
}

} // namespace

std::string writeNumber(float value)
{
    double magnitude = std::abs(value);

    // to_chars rounds a tie to even, so lift a possible tie just past the half.
    if (firstDroppedDigit(magnitude) == '5')
        magnitude = std::nextafter(magnitude, std::numeric_limits<double>::max());

    auto text = toText(magnitude, std::chars_format::general, significantDigits);

    // A float's exponent always comes with two digits.
    if (text.find('e') != std::string::npos)
        text.insert(text.size() - 2, 1, '0');

    return value < 0 ? '-' + text : text;
}

float readNumber(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));

    // from_chars takes no plus sign.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);

    if (error == std::errc::result_out_of_range && isTooLarge({text.data(), end}))
        return std::numeric_limits<float>::infinity();

    return static_cast<float>(value);
}

} // namespace mivane
