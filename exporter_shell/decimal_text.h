// Reading a number typed into a dialog field.
#pragma once

// The decimal number at the start of text, read as the C runtime of 3ds Max 2009 reads it:
// leading white space, an optional sign, digits with at most one '.', an optional exponent
// ('e' or 'E', an optional sign, digits); the first other character ends the number. Hex,
// "inf" and "nan" are no numbers here. A text without digits gives 0; a number too large
// for a double gives an infinity, one too small a zero.
double ReadDecimalNumber(const char* text);
