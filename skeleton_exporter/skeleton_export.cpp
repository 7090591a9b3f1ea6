// Output of the skeleton export's stages.
#include "skeleton_export.h"
#include "conversion.h"

// A failed write is not checked here: the driver's close reports it for the whole file.
void WriteLine(SkeletonExport& state, const std::string& line)
{
    fputs(line.c_str(), state.file);
}

std::string PointLine(const char* head, const Point3& p)
{
    std::string line;
    AppendXYZ(line, head, p.x, p.y, p.z);
    return line;
}
