// The skeleton head, bones and hierarchy sections of the skeleton file.
#include "bone_hierarchy.h"

void WriteSkeletonHead(SkeletonExport& state)
{
    WriteLine(state, "<skeleton>\n");
    WriteBones(state);
    WriteBoneHierarchy(state);
    WriteLine(state, "\t<animations>\n");
}

void WriteBones(SkeletonExport& state)
{
    WriteLine(state, "\t<bones>\n");
    WriteLine(state, "\t</bones>\n");
}

void WriteBoneHierarchy(SkeletonExport& state)
{
    WriteLine(state, "\t<bonehierarchy>\n");
    WriteLine(state, "\t</bonehierarchy>\n");
}
