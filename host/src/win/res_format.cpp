#include "res_format.h"

namespace maxhost::win {

void ResReader::Need(size_t count) const {
    if (pos_ > size_ || size_ - pos_ < count)
        throw ResFormatError("data ends at offset " + std::to_string(size_) +
                             " where " + std::to_string(count) + " more bytes were expected");
}

WORD ResReader::Word() {
    Need(2);
    WORD value = static_cast<WORD>(data_[pos_] | (data_[pos_ + 1] << 8));
    pos_ += 2;
    return value;
}

DWORD ResReader::Dword() {
    DWORD low = Word();
    DWORD high = Word();
    return low | (high << 16);
}

std::string ResReader::Text() {
    std::string text;
    for (WORD unit = Word(); unit != 0; unit = Word())
        text += AnsiFromUtf16(unit);
    return text;
}

ResId ResReader::IdOrText() {
    ResId id;
    Need(2);
    if (data_[pos_] == 0xFF && data_[pos_ + 1] == 0xFF) {
        Word();
        id.ordinal = Word();
    } else {
        id.isName = true;
        id.name = Text();
    }
    return id;
}

std::string ResReader::TextOrOrdinal() {
    ResId id = IdOrText();
    return id.isName ? id.name : std::string();
}

void ResReader::Skip(size_t count) {
    Need(count);
    pos_ += count;
}

void ResReader::AlignDword() {
    size_t aligned = (pos_ + 3) & ~static_cast<size_t>(3);
    pos_ = aligned < size_ ? aligned : size_;
}

char AnsiFromUtf16(WORD unit) {
    // Windows-1252 places these characters at 0x80..0x9F instead of the C1 controls.
    static const WORD high[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
        0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    if (unit < 256)
        return static_cast<char>(unit);
    for (int i = 0; i < 32; ++i)
        if (high[i] == unit)
            return static_cast<char>(0x80 + i);
    return '?';
}

namespace {

ResEntry ReadEntry(const std::vector<uint8_t>& bytes, size_t start, size_t* next) {
    ResReader header(bytes.data(), bytes.size(), start);
    DWORD dataSize = header.Dword();
    DWORD headerSize = header.Dword();
    if (headerSize < 16 || headerSize > bytes.size() - start)
        throw ResFormatError("resource header at offset " + std::to_string(start) +
                             " has an impossible size " + std::to_string(headerSize));
    ResReader fields(bytes.data(), start + headerSize, start + 8);
    ResEntry entry;
    entry.type = fields.IdOrText();
    entry.name = fields.IdOrText();
    fields.AlignDword();
    fields.Dword();            // DataVersion
    fields.Word();             // MemoryFlags
    entry.language = fields.Word();
    size_t dataStart = start + headerSize;
    if (dataSize > bytes.size() - dataStart)
        throw ResFormatError("resource data at offset " + std::to_string(dataStart) +
                             " runs past the end of the file");
    entry.data.assign(bytes.begin() + dataStart, bytes.begin() + dataStart + dataSize);
    *next = (dataStart + dataSize + 3) & ~static_cast<size_t>(3);
    return entry;
}

}  // namespace

std::vector<ResEntry> ParseResFile(const std::vector<uint8_t>& bytes) {
    std::vector<ResEntry> entries;
    size_t pos = 0;
    while (pos + 8 <= bytes.size()) {
        ResEntry entry = ReadEntry(bytes, pos, &pos);
        // The file starts with an empty entry of type 0 that marks the format.
        if (entry.type.isName || entry.type.ordinal != 0)
            entries.push_back(std::move(entry));
    }
    return entries;
}

std::string DescribeEntry(const ResEntry& entry) {
    std::string type;
    if (entry.type.isName)
        type = entry.type.name;
    else if (entry.type.ordinal == RES_DIALOG)
        type = "DIALOG";
    else if (entry.type.ordinal == RES_STRING)
        type = "STRING";
    else if (entry.type.ordinal == RES_VERSION)
        type = "VERSION";
    else
        type = "type " + std::to_string(entry.type.ordinal);
    std::string name = entry.name.isName ? entry.name.name : std::to_string(entry.name.ordinal);
    return type + " " + name;
}

}  // namespace maxhost::win
