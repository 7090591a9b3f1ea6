/*
 * Parses a version resource, a tree of length-prefixed nodes, into a VersionInfo. ParseVersionInfo
 * reads the root and its fixed block, then passes the StringFileInfo and VarFileInfo children to
 * their readers and skips other keys. Nodes are read by ReadNode, directly for the root and
 * through Children below it, and each must end within its parent. An impossible length, a wrong
 * root key or a bad fixed block raises ResFormatError.
 */
#include "modules.h"
#include "resource_parsers.h"

namespace maxhost::win {

namespace {

// One node of the version tree: key, value position and the extent of its children.
struct VersionNode {
    std::string key;
    WORD valueLength;
    WORD type;        // 1 for text values
    // Counted from the start of the whole resource, not of the node, as is end; four-byte
    // alignment is measured from there too.
    size_t valueStart;
    size_t end;       // one past the node
};

VersionNode ReadNode(const std::vector<uint8_t>& data, size_t start, size_t limit) {
    ResReader reader(data.data(), limit, start);
    WORD length = reader.Word();
    // Six bytes are the three header words. The minimum also guarantees that Children moves
    // forward with each node, so a zero length cannot keep it looping.
    if (length < 6 || length > limit - start)
        throw ResFormatError("version block at offset " + std::to_string(start) +
                             " has an impossible length " + std::to_string(length));
    VersionNode node;
    node.end = start + length;
    node.valueLength = reader.Word();
    node.type = reader.Word();
    // A second reader is needed because the first is bounded by the parent; this one ends with the
    // node whose length has just been checked.
    ResReader keyReader(data.data(), node.end, reader.Pos());
    node.key = keyReader.Text();
    keyReader.AlignDword();
    node.valueStart = keyReader.Pos();
    return node;
}

// Positions of the children of a node whose own value takes valueBytes.
std::vector<VersionNode> Children(const std::vector<uint8_t>& data, const VersionNode& node, size_t valueBytes) {
    std::vector<VersionNode> children;
    // Rounds up to a multiple of four: a value ending at 45 puts the first child at 48, and one
    // ending at 48 leaves it there.
    size_t pos = (node.valueStart + valueBytes + 3) & ~static_cast<size_t>(3);
    // A remainder under six bytes cannot hold a node header and is ignored as padding.
    while (pos + 6 <= node.end) {
        VersionNode child = ReadNode(data, pos, node.end);
        children.push_back(child);
        pos = (child.end + 3) & ~static_cast<size_t>(3);
    }
    return children;
}

// A text value runs to its NUL or to the end of its node (compilers disagree on whether
// the value length counts bytes or characters).
std::string TextValue(const std::vector<uint8_t>& data, const VersionNode& node) {
    ResReader reader(data.data(), node.end, node.valueStart);
    std::string text;
    while (reader.Size() - reader.Pos() >= 2) {
        WORD unit = reader.Word();
        if (unit == 0)
            break;
        text += AnsiFromUtf16(unit);
    }
    return text;
}

void ReadFixedInfo(const std::vector<uint8_t>& data, const VersionNode& root, VersionInfo* info) {
    // The structure is thirteen DWORDs, 13 * 4 = 52 bytes.
    if (root.valueLength < 52)
        throw ResFormatError("VS_FIXEDFILEINFO is missing");
    ResReader reader(data.data(), root.end, root.valueStart);
    if (reader.Dword() != 0xFEEF04BD)
        throw ResFormatError("VS_FIXEDFILEINFO has a wrong signature");
    // Values not kept must still be read, since each call moves the reader on to the next field.
    reader.Dword();  // structure version
    info->fileVersionMS = reader.Dword();
    info->fileVersionLS = reader.Dword();
    info->productVersionMS = reader.Dword();
    info->productVersionLS = reader.Dword();
    reader.Dword();  // flags mask
    reader.Dword();  // flags
    reader.Dword();  // operating system
    info->fileType = reader.Dword();
}

void ReadStringFileInfo(const std::vector<uint8_t>& data, const VersionNode& node, VersionInfo* info) {
    for (const VersionNode& table : Children(data, node, 0)) {
        // Only the first table's key is kept, while the strings of every table join one list. With
        // two languages the same name can therefore appear twice.
        if (info->stringBlock.empty())
            info->stringBlock = table.key;
        for (const VersionNode& entry : Children(data, table, 0))
            info->strings.emplace_back(entry.key, TextValue(data, entry));
    }
}

void ReadVarFileInfo(const std::vector<uint8_t>& data, const VersionNode& node, VersionInfo* info) {
    for (const VersionNode& var : Children(data, node, 0)) {
        if (var.key != "Translation")
            continue;
        ResReader reader(data.data(), var.end, var.valueStart);
        // This length counts bytes, four for each pair: 8 gives two translations, and one to three
        // bytes left over are ignored.
        for (WORD i = 0; i + 4 <= var.valueLength; i += 4) {
            // Language comes first in the data. Separate statements fix the order of the two
            // reads, which function arguments would not.
            WORD language = reader.Word();
            WORD codePage = reader.Word();
            info->translations.emplace_back(language, codePage);
        }
    }
}

}  // namespace

VersionInfo ParseVersionInfo(const std::vector<uint8_t>& data) {
    VersionNode root = ReadNode(data, 0, data.size());
    if (root.key != "VS_VERSION_INFO")
        throw ResFormatError("version resource does not start with VS_VERSION_INFO");
    VersionInfo info{};
    ReadFixedInfo(data, root, &info);
    // The children of the root follow its fixed block, so that length is skipped; the readers of
    // the inner nodes pass 0 instead.
    for (const VersionNode& child : Children(data, root, root.valueLength)) {
        if (child.key == "StringFileInfo")
            ReadStringFileInfo(data, child, &info);
        else if (child.key == "VarFileInfo")
            ReadVarFileInfo(data, child, &info);
    }
    return info;
}

}  // namespace maxhost::win

namespace maxhost {

// No version resource gives nullopt, whereas a malformed one lets the parser's exception through
// to the caller.
std::optional<VersionInfo> FindVersionInfo(HINSTANCE module) {
    const win::ResEntry* entry = win::FindEntry(module, win::RES_VERSION, VS_VERSION_INFO);
    if (!entry)
        return std::nullopt;
    return win::ParseVersionInfo(entry->data);
}

}  // namespace maxhost
