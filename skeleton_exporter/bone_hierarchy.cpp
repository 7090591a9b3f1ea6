// Parents, bind poses and ids of the bones; the skeleton head, bones and hierarchy sections.
#include "bone_hierarchy.h"
#include "conversion.h"
#include "skeleton_matrices.h"
#include "skeleton_options.h"
#include <algorithm>

namespace {

// Bones appended while the loop runs are visited too, so whole ancestor chains up to the
// scene root become bones.
void FindParentsAndBindPoses(SkeletonExport& state)
{
    // A reference, because AddBone below appends to this same list and Count() is read again on
    // each pass.
    Bones& bones = state.bones;
    for (int i = 0; i < bones.Count(); i++) {
        INode* node = bones[i];
        INode* parent = node->GetParentNode();
        int w = FindBone(parent, bones);
        // AddBone also gives -1 for a parent whose name contains "Nub"; the bone then counts as a
        // root, just like one directly below the scene root.
        if (w == -1 && !IsBelowSceneRoot(node))
            w = AddBone(parent, bones);
        Matrix3 C = StripScale(node->GetNodeTM(state.bindTime));
        Matrix3 P = w != -1 ? StripScale(bones[w]->GetNodeTM(state.bindTime)) : Matrix3();
        // The three lists grow together, one entry per bone, so the bone index i addresses all of
        // them.
        state.BoneParents.push_back(w);
        state.ReferencePoses.push_back(RelativePose(C, P));
        // Only a root's bind pose is turned to Y-up. Its reference pose stays in scene axes,
        // because the animation tracks subtract that translation before they convert.
        state.BindPoses.push_back(w != -1 ? state.ReferencePoses.back() : ConvertToYUp(C));
    }
}

// Every sorted position of a name gets the last bone of that name in bone order.
void NumberBonesByName(SkeletonExport& state)
{
    const Bones& bones = state.bones;
    std::vector<std::string> names;
    std::vector<int> order(size_t(bones.Count()));
    for (int a = 0; a < bones.Count(); a++) {
        order[size_t(a)] = a;
        names.push_back(bones[a]->GetName());
    }
    // char_traits<char> compares bytes as unsigned values; bones of one name keep bone order.
    std::stable_sort(order.begin(), order.end(), [&names](int a, int b) {
        return names[size_t(a)] < names[size_t(b)];
    });
    for (int a : order)
        state.BoneNames.push_back(names[size_t(a)]);
    state.SortedBoneOrder.assign(order.size(), -1);
    // Runs from the end so that a repeated name can copy the entry after it. Bones named b, a, b
    // sort to the order 1, 0, 2; the result is 1, 2, 2.
    for (size_t s = order.size(); s-- > 0;) {
        bool lastOfName = s + 1 == order.size() || state.BoneNames[s + 1] != state.BoneNames[s];
        state.SortedBoneOrder[s] = lastOfName ? order[s] : state.SortedBoneOrder[s + 1];
    }
}

// The id is the position in name order, while a is the bone index that addresses BindPoses and
// bones.
void WriteBone(SkeletonExport& state, int id, int a)
{
    const Matrix3& B = state.BindPoses[size_t(a)];
    Point3 position = B.GetRow(3);
    position *= g_scale;
    Matrix3 R = B;
    // Translation and scale are removed so that the angle and axis come from the rotation alone;
    // the position was already taken from B.
    R.NoTrans();
    R.NoScale();
    AngAxis rotation;
    rotation.Set(R);

    WriteLine(state, "\t\t<bone id=\"" + IntToString(id) + "\" name=\"" +
                         EscapeAttribute(state.bones[a]->GetName()) + "\">\n");
    WriteLine(state, PointLine("\t\t\t<position", position));
    // The angle is negated here just as in the keyframes, so bind pose and animation turn the same
    // way.
    WriteLine(state, "\t\t\t<rotation angle=\"" + FloatToString(-rotation.angle) + "\">\n");
    WriteLine(state, PointLine("\t\t\t\t<axis", rotation.axis));
    WriteLine(state, "\t\t\t</rotation>\n");
    WriteLine(state, "\t\t</bone>\n");
}

}  // namespace

void CompleteBoneHierarchy(SkeletonExport& state)
{
    // Brings the gathered bones to the bind time before their matrices are read.
    for (INode* bone : state.bones.Nodes())
        bone->EvalWorldState(state.bindTime, TRUE);
    FindParentsAndBindPoses(state);
    // Has to come second: the step before still appends ancestors, and the numbering covers the
    // whole list.
    NumberBonesByName(state);
}

void WriteSkeletonHead(SkeletonExport& state)
{
    WriteLine(state, "<skeleton>\n");
    WriteBones(state);
    WriteBoneHierarchy(state);
    // Left open for the animations; WriteSkeletonEnd closes it and the skeleton element.
    WriteLine(state, "\t<animations>\n");
}

void WriteBones(SkeletonExport& state)
{
    WriteLine(state, "\t<bones>\n");
    for (size_t s = 0; s < state.SortedBoneOrder.size(); s++)
        WriteBone(state, int(s), state.SortedBoneOrder[s]);
    WriteLine(state, "\t</bones>\n");
}

void WriteBoneHierarchy(SkeletonExport& state)
{
    WriteLine(state, "\t<bonehierarchy>\n");
    for (int a : state.SortedBoneOrder) {
        int parent = state.BoneParents[size_t(a)];
        // A root has no parent to name and gets no entry.
        if (parent != -1)
            WriteLine(state, "\t\t<boneparent bone=\"" + EscapeAttribute(state.bones[a]->GetName()) +
                                 "\" parent=\"" + EscapeAttribute(state.bones[parent]->GetName()) +
                                 "\"/>\n");
    }
    WriteLine(state, "\t</bonehierarchy>\n");
}
