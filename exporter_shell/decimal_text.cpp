// The dialogs' decimal-number reader, independent of the C locale.
#include "decimal_text.h"
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Number of digits at text.
size_t DigitRun(const char* text)
{
    size_t n = 0;
    while (IsDigit(text[n]))
        n++;
    return n;
}

// The decimal power of the number's first significant digit, to tell an overflow from an
// underflow when the number does not fit a double.
long LeadingPower(const std::string& mantissa, long exponent)
{
    size_t point = mantissa.find('.');
    if (point == std::string::npos)
        point = mantissa.size();
    size_t first = mantissa.find_first_not_of("0.");
    if (first == std::string::npos)
        return 0;
    long position = first < point ? long(point - first - 1) : -long(first - point);
    return position + exponent;
}

}  // namespace

double ReadDecimalNumber(const char* text)
{
    const char* p = text;
    while (IsBlank(*p))
        p++;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        p++;

    size_t intDigits = DigitRun(p);
    size_t length = intDigits;
    size_t fracDigits = 0;
    if (p[length] == '.') {
        fracDigits = DigitRun(p + length + 1);
        length += 1 + fracDigits;
    }
    if (intDigits + fracDigits == 0)
        return 0;

    // An exponent counts only when digits follow its marker and sign.
    const char* e = p + length;
    long exponent = 0;
    size_t exponentLength = 0;
    if (*e == 'e' || *e == 'E') {
        size_t sign = (e[1] == '+' || e[1] == '-') ? 1 : 0;
        size_t digits = DigitRun(e + 1 + sign);
        if (digits > 0) {
            exponentLength = 1 + sign + digits;
            // Clamped far beyond any double, so that the power below cannot overflow.
            exponent = std::strtol(e + 1, NULL, 10);
            exponent = exponent > 100000 ? 100000 : exponent < -100000 ? -100000 : exponent;
        }
    }

    // The mantissa and the exponent stand one after the other from p on.
    double value = 0;
    std::from_chars_result read = std::from_chars(p, e + exponentLength, value);
    if (read.ec == std::errc::result_out_of_range)
        value = LeadingPower(std::string(p, length), exponent) > 0 ? HUGE_VAL : 0.0;
    return negative ? -value : value;
}
