// The binary resource format that the resource compiler writes (.res): a sequence of entries,
// each a header (sizes, type, name, language) and its data, DWORD aligned.
#pragma once
#include <windows.h>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace maxhost::win {

// Resource types by ordinal.
enum : WORD { RES_DIALOG = 5, RES_STRING = 6, RES_VERSION = 16 };

// A type or a name: an ordinal, or a text when `isName`.
struct ResId {
    bool isName = false;
    WORD ordinal = 0;
    std::string name;
};

struct ResEntry {
    ResId type;
    ResId name;
    WORD language = 0;
    std::vector<uint8_t> data;
};

// Malformed resource data; the message says what and where.
struct ResFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads little-endian fields of resource data; every read past the end throws ResFormatError.
class ResReader {
public:
    ResReader(const uint8_t* data, size_t size, size_t pos = 0) : data_(data), size_(size), pos_(pos) {}
    WORD Word();
    DWORD Dword();
    short Short() { return static_cast<short>(Word()); }
    std::string Text();            // UTF-16 text up to its NUL, as 8-bit text
    ResId IdOrText();              // 0xFFFF and an ordinal, or a text
    std::string TextOrOrdinal();   // a window title: text, or empty for an ordinal
    void Skip(size_t count);
    void AlignDword();
    size_t Pos() const { return pos_; }
    size_t Size() const { return size_; }
    bool AtEnd() const { return pos_ >= size_; }

private:
    void Need(size_t count) const;
    const uint8_t* data_;
    size_t size_;
    size_t pos_;
};

// A UTF-16 code unit as the 8-bit character of the system's code page (Windows-1252), '?' when
// it has none.
char AnsiFromUtf16(WORD unit);

std::vector<ResEntry> ParseResFile(const std::vector<uint8_t>& bytes);

// "DIALOG 101", "STRING 7", "VERSION 1", or a named resource's name, for messages.
std::string DescribeEntry(const ResEntry& entry);

}  // namespace maxhost::win
