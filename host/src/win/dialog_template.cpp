/*
 * Reads binary dialog templates, in both the plain and the extended layout, into DialogTemplate
 * values. FindDialogTemplate looks up the resource and passes its bytes to ParseDialogTemplate,
 * which reads the header and then each control with ReadControl. All of them share one ResReader
 * that only moves forward, so fields must be read in their stored order, and unwanted ones must
 * still be read or skipped.
 */
#include "modules.h"
#include "resource_parsers.h"

#include <strings.h>

namespace maxhost::win {

namespace {

const char* PredefinedClass(WORD ordinal) {
    switch (ordinal) {
    case 0x80: return "Button";
    case 0x81: return "Edit";
    case 0x82: return "Static";
    case 0x83: return "ListBox";
    case 0x84: return "ScrollBar";
    case 0x85: return "ComboBox";
    default: return nullptr;
    }
}

// Class names are not case-sensitive, and the resource compiler writes some in capitals:
// known classes get their usual spelling.
std::string CanonicalClassName(const std::string& name) {
    static const char* const known[] = {
        "Button", "Edit", "Static", "ListBox", "ScrollBar", "ComboBox",
        "CustEdit", "SpinnerControl", "CustButton", "CustStatus", "CustImage",
        "ColorSwatch", "RollupWindow", "SliderControl"};
    for (const char* spelling : known)
        if (strcasecmp(spelling, name.c_str()) == 0)
            return spelling;
    return name;
}

// The class is stored either as a name or as an ordinal. Ordinals outside the predefined six are
// kept as text: 300 becomes "#300".
std::string ControlClassName(ResReader& reader) {
    ResId id = reader.IdOrText();
    if (id.isName)
        return CanonicalClassName(id.name);
    const char* predefined = PredefinedClass(id.ordinal);
    return predefined ? predefined : "#" + std::to_string(id.ordinal);
}

void ReadGeometry(ResReader& reader, short* x, short* y, short* cx, short* cy) {
    *x = reader.Short();
    *y = reader.Short();
    *cx = reader.Short();
    *cy = reader.Short();
}

DialogControl ReadControl(ResReader& reader, bool extended) {
    DialogControl control{};
    // Each control record starts on a DWORD boundary, but the strings and creation data before it
    // can end anywhere.
    reader.AlignDword();
    if (extended) {
        reader.Dword();  // help id
        control.exStyle = reader.Dword();
        control.style = reader.Dword();
    } else {
        // The plain layout has no help id, stores the two styles in the opposite order, and has a
        // 16-bit control id where the extended one has 32 bits.
        control.style = reader.Dword();
        control.exStyle = reader.Dword();
    }
    ReadGeometry(reader, &control.x, &control.y, &control.cx, &control.cy);
    control.id = extended ? static_cast<int>(reader.Dword()) : reader.Short();
    control.className = ControlClassName(reader);
    control.text = reader.TextOrOrdinal();
    // The length word comes first, and the data it counts is passed over so that the next control
    // is found.
    reader.Skip(reader.Word());  // creation data
    return control;
}

}  // namespace

DialogTemplate ParseDialogTemplate(const std::vector<uint8_t>& data) {
    ResReader reader(data.data(), data.size());
    DialogTemplate dialog{};
    WORD first = reader.Word();
    WORD second = reader.Word();
    // The words 1 and 0xFFFF mark the extended layout. Otherwise they are already the two halves
    // of the style, low half first: 0x00C0 and 0x80C8 combine to 0x80C800C0.
    dialog.extended = first == 1 && second == 0xFFFF;
    if (dialog.extended) {
        reader.Dword();  // help id
        dialog.exStyle = reader.Dword();
        dialog.style = reader.Dword();
    } else {
        dialog.style = first | (static_cast<DWORD>(second) << 16);
        dialog.exStyle = reader.Dword();
    }
    WORD count = reader.Word();
    ReadGeometry(reader, &dialog.x, &dialog.y, &dialog.cx, &dialog.cy);
    reader.IdOrText();  // menu
    reader.IdOrText();  // window class
    dialog.caption = reader.Text();
    // The font fields are present only with this style bit; reading them without it would eat into
    // the first control.
    if (dialog.style & DS_SETFONT) {
        dialog.pointSize = reader.Word();
        if (dialog.extended) {
            reader.Word();  // weight
            reader.Skip(2); // italic, character set
        }
        dialog.font = reader.Text();
    }
    for (WORD i = 0; i < count; ++i)
        dialog.controls.push_back(ReadControl(reader, dialog.extended));
    return dialog;
}

}  // namespace maxhost::win

namespace maxhost {

std::optional<DialogTemplate> FindDialogTemplate(HINSTANCE module, int id, WORD* language) {
    // Resource numbers have 16 bits. Without this check the cast below would turn 65537 into 1 and
    // find a different dialog.
    if (id < 0 || id > 0xFFFF)
        return std::nullopt;
    const win::ResEntry* entry = win::FindEntry(module, win::RES_DIALOG, static_cast<WORD>(id));
    if (!entry)
        return std::nullopt;
    // The language is optional for the caller and stays untouched when no entry is found.
    if (language)
        *language = entry->language;
    return win::ParseDialogTemplate(entry->data);
}

}  // namespace maxhost
