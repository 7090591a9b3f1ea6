// Binary fields written and read one byte at a time. The readers do not test for the end of
// the stream: a missing byte enters the value as 0xFF (EOF's low byte).
#include "binary_fields.h"
#include <cstring>

namespace {

uint32_t ReadByte(FILE* stream)
{
    return uint32_t(fgetc(stream)) & 0xFF;
}

void WriteLE(uint32_t value, int bytes, FILE* stream)
{
    for (int i = 0; i < bytes; i++)
        fputc(int((value >> (8 * i)) & 0xFF), stream);
}

void WriteBE(uint32_t value, int bytes, FILE* stream)
{
    for (int i = bytes - 1; i >= 0; i--)
        fputc(int((value >> (8 * i)) & 0xFF), stream);
}

uint32_t ReadLE(int bytes, FILE* stream)
{
    uint32_t value = 0;
    for (int i = 0; i < bytes; i++)
        value |= ReadByte(stream) << (8 * i);
    return value;
}

uint32_t ReadBE(int bytes, FILE* stream)
{
    uint32_t value = 0;
    for (int i = 0; i < bytes; i++)
        value = (value << 8) | ReadByte(stream);
    return value;
}

uint32_t FloatBits(float value)
{
    uint32_t bits;
    memcpy(&bits, &value, sizeof bits);
    return bits;
}

float BitsFloat(uint32_t bits)
{
    float value;
    memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace

void WriteU16LE(uint16_t value, FILE* stream) { WriteLE(value, 2, stream); }
uint16_t ReadU16LE(FILE* stream) { return uint16_t(ReadLE(2, stream)); }
void WriteI32LE(int value, FILE* stream) { WriteLE(uint32_t(value), 4, stream); }
int ReadI32LE(FILE* stream) { return int(ReadLE(4, stream)); }
void WriteF32LE(float value, FILE* stream) { WriteLE(FloatBits(value), 4, stream); }
float ReadF32LE(FILE* stream) { return BitsFloat(ReadLE(4, stream)); }

void WriteU16BE(uint16_t value, FILE* stream) { WriteBE(value, 2, stream); }
uint16_t ReadU16BE(FILE* stream) { return uint16_t(ReadBE(2, stream)); }
void WriteI32BE(int value, FILE* stream) { WriteBE(uint32_t(value), 4, stream); }
int ReadI32BE(FILE* stream) { return int(ReadBE(4, stream)); }
void WriteF32BE(float value, FILE* stream) { WriteBE(FloatBits(value), 4, stream); }
float ReadF32BE(FILE* stream) { return BitsFloat(ReadBE(4, stream)); }

// Always exactly width bytes, ending in at least one zero byte; nothing for a width below 1.
void WriteFixedString(const char* text, int width, FILE* stream)
{
    if (width < 1)
        return;
    size_t len = strlen(text) + 1;
    if (len < size_t(width)) {
        fwrite(text, 1, len, stream);
        for (size_t i = len; i < size_t(width); i++)
            fputc(0, stream);
    } else {
        fwrite(text, 1, size_t(width) - 1, stream);
        fputc(0, stream);
    }
}
