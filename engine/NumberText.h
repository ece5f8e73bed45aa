#pragma once

#include <string>
#include <string_view>

/** Numbers as the saved state spells them: the same on every platform and in every locale. */
namespace mivane
{

/** A finite value as "%.9g", but with ties rounded away from zero and three digits in an exponent.
    Nine digits are enough for readNumber() to give back the very same float.
*/
std::string writeNumber(float value);

/** The decimal number that the text begins with, after any white space, or 0 when there is none.
    The result is not finite for "nan", for "inf" and for a number too large for a float.
*/
float readNumber(std::string_view text);

} // namespace mivane
