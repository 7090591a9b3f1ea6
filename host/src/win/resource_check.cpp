#include "resource_parsers.h"

namespace maxhost::win {

void ParseEntry(const ResEntry& entry) {
    if (entry.type.isName)
        return;
    if (entry.type.ordinal == RES_STRING)
        ParseStringBlock(entry.data);
    else if (entry.type.ordinal == RES_DIALOG)
        ParseDialogTemplate(entry.data);
    else if (entry.type.ordinal == RES_VERSION)
        ParseVersionInfo(entry.data);
}

}  // namespace maxhost::win
