/*
 * Decodes blocks of sixteen length-prefixed UTF-16 strings to ANSI text and serves single strings
 * from them. Host code gets an optional string from FindStringResource; LoadStringA copies the
 * same result into a caller's buffer and lets no standard exception out.
 */
#include "modules.h"
#include "resource_parsers.h"

#include <cstring>

namespace maxhost::win {

std::array<std::string, 16> ParseStringBlock(const std::vector<uint8_t>& data) {
    std::array<std::string, 16> strings;
    ResReader reader(data.data(), data.size());
    for (std::string& text : strings) {
        // A block that ends early is accepted: the strings not reached stay empty.
        if (reader.AtEnd())
            break;
        for (WORD length = reader.Word(); length > 0; --length)
            text += AnsiFromUtf16(reader.Word());
    }
    return strings;
}

}  // namespace maxhost::win

namespace maxhost {

std::optional<std::string> FindStringResource(HINSTANCE module, UINT id, WORD* language) {
    // Strings live in blocks of 16: block n + 1 holds the ids 16n to 16n + 15.
    if (id > 0xFFFF)
        return std::nullopt;
    // Id 37 lies in block 37 / 16 + 1 = 3 at position 37 % 16 = 5. The largest id, 65535, gives
    // block 4096, so the cast loses nothing.
    const win::ResEntry* entry = win::FindEntry(module, win::RES_STRING, static_cast<WORD>(id / 16 + 1));
    if (!entry)
        return std::nullopt;
    std::string text = win::ParseStringBlock(entry->data)[id % 16];
    // An unused id is stored as a zero length, so empty text means not found.
    if (text.empty())
        return std::nullopt;
    if (language)
        *language = entry->language;
    return text;
}

}  // namespace maxhost

int LoadStringA(HINSTANCE hInstance, UINT uID, LPSTR lpBuffer, int cchBufferMax) {
    if (!lpBuffer || cchBufferMax <= 0)
        return 0;
    std::optional<std::string> text;
    try {
        // After an exception text is still unset, so a damaged table ends like a missing id: empty
        // buffer, return 0.
        text = maxhost::FindStringResource(hInstance, uID);
    } catch (const std::exception&) {
    }
    if (!text) {
        lpBuffer[0] = '\0';
        return 0;
    }
    // A buffer of 8 takes at most 7 characters plus the terminator, which the returned count
    // leaves out.
    size_t count = std::min(text->size(), static_cast<size_t>(cchBufferMax - 1));
    std::memcpy(lpBuffer, text->data(), count);
    lpBuffer[count] = '\0';
    return static_cast<int>(count);
}
