// Closing an output file with the result of every write made to it.
#include "output_file.h"

bool CloseOutputFile(FILE* stream)
{
    bool written = ferror(stream) == 0;
    bool closed = fclose(stream) == 0;
    return written && closed;
}
