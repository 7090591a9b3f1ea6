// Closing an output file so that a failed write is never taken for a finished file.
#pragma once
#include <cstdio>

// Closes stream; FALSE when any write to it failed (disk full, file-size limit) or the close
// itself did. The file stays as far as it was written.
bool CloseOutputFile(FILE* stream);
