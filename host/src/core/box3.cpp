// Box3 and the objects' world bounding boxes.
#include "box3.h"
#include "inode.h"
#include "triobj.h"
#include <algorithm>

void Box3::Init()
{
    pmin = Point3(1e30f, 1e30f, 1e30f);
    pmax = Point3(-1e30f, -1e30f, -1e30f);
}

int Box3::IsEmpty() const
{
    return pmin.x > pmax.x || pmin.y > pmax.y || pmin.z > pmax.z;
}

Box3& Box3::operator+=(const Point3& p)
{
    if (IsEmpty()) {
        pmin = pmax = p;
        return *this;
    }
    for (int i = 0; i < 3; i++) {
        pmin[i] = std::min(pmin[i], p[i]);
        pmax[i] = std::max(pmax[i], p[i]);
    }
    return *this;
}

Box3& Box3::operator+=(const Box3& b)
{
    if (b.IsEmpty())
        return *this;
    *this += b.pmin;
    *this += b.pmax;
    return *this;
}

void Object::GetWorldBoundBox(TimeValue t, INode* inode, ViewExp*, Box3& box)
{
    box.Init();
    if (!inode || !CanConvertToType(triObjectClassID))
        return;
    Object* converted = ConvertToType(t, triObjectClassID);
    auto* tri = static_cast<TriObject*>(converted);
    if (!tri)
        return;
    Matrix3 tm = inode->GetObjectTM(t);
    Mesh& mesh = tri->GetMesh();
    for (int v = 0; v < mesh.getNumVerts(); v++)
        box += mesh.getVert(v) * tm;
    if (converted != this)
        converted->DeleteThis();
}
