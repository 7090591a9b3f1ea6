// Parsers of the resource kinds the stand-in reads: string blocks, dialog templates
// (DLGTEMPLATEEX and the classic DLGTEMPLATE) and VS_VERSIONINFO. They throw ResFormatError.
#pragma once
#include "res_format.h"

#include <maxhost/resources.h>

#include <array>

namespace maxhost::win {

// The 16 strings of one string-table block; absent strings are empty.
std::array<std::string, 16> ParseStringBlock(const std::vector<uint8_t>& data);
DialogTemplate ParseDialogTemplate(const std::vector<uint8_t>& data);
VersionInfo ParseVersionInfo(const std::vector<uint8_t>& data);

// Parses an entry of a kind above, only to check it; other kinds are accepted as they are.
void ParseEntry(const ResEntry& entry);

}  // namespace maxhost::win
