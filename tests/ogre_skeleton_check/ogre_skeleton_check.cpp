// Loads a binary skeleton with OGRE's own runtime, as an application would, and prints every
// bone's derived position and orientation: first in the bind pose ("bind"), then for each
// animation ("animation NAME LENGTH"), played through its animation state without looping, at
// each of its keyframe times ("time T") and halfway between two of them ("between T"). A bone
// line is "NAME\tpx py pz qw qx qy qz", bones in handle order.
// Usage: ogre_skeleton_check SKELETON. Exit status: 0 read without error, 1 errors (also an
// unreadable file), 2 bad arguments.
#include "ogre_headless/ogre_headless.h"
#include <cstdio>
#include <iterator>
#include <set>

namespace {

void PrintBones(Ogre::Skeleton& skeleton)
{
    skeleton._updateTransforms();
    for (unsigned short i = 0; i < skeleton.getNumBones(); i++) {
        Ogre::Bone* bone = skeleton.getBone(i);
        const Ogre::Vector3& p = bone->_getDerivedPosition();
        const Ogre::Quaternion& q = bone->_getDerivedOrientation();
        printf("%s\t%.9g %.9g %.9g %.9g %.9g %.9g %.9g\n", bone->getName().c_str(), p.x, p.y,
               p.z, q.w, q.x, q.y, q.z);
    }
}

std::set<Ogre::Real> KeyframeTimes(Ogre::Animation& animation)
{
    std::set<Ogre::Real> times;
    for (const auto& track : animation._getNodeTrackList()) {
        for (unsigned short k = 0; k < track.second->getNumKeyFrames(); k++)
            times.insert(track.second->getKeyFrame(k)->getTime());
    }
    return times;
}

void PrintPose(Ogre::Skeleton& skeleton, const Ogre::AnimationStateSet& states,
               Ogre::AnimationState& state, const char* label, Ogre::Real time)
{
    printf("%s %.9g\n", label, time);
    state.setTimePosition(time);
    skeleton.setAnimationState(states);
    PrintBones(skeleton);
}

void PrintAnimation(Ogre::Skeleton& skeleton, Ogre::AnimationStateSet& states,
                    Ogre::Animation& animation)
{
    printf("animation %s %.9g\n", animation.getName().c_str(), animation.getLength());
    Ogre::AnimationState* state = states.getAnimationState(animation.getName());
    state->setLoop(false);
    state->setEnabled(true);
    std::set<Ogre::Real> times = KeyframeTimes(animation);
    for (auto time = times.begin(); time != times.end(); ++time) {
        if (time != times.begin())
            PrintPose(skeleton, states, *state, "between", (*std::prev(time) + *time) / 2);
        PrintPose(skeleton, states, *state, "time", *time);
    }
    state->setEnabled(false);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: ogre_skeleton_check SKELETON\n");
        return 2;
    }
    std::string path = argv[1];
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);

    ogrecheck::HeadlessOgre ogre("ogre_skeleton_check");
    Ogre::SkeletonPtr skeleton;
    try {
        // Loaded by name from its folder, as an application loads it: the manager reads it
        // and frees it again when OGRE shuts down.
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(folder, "FileSystem");
        skeleton = Ogre::static_pointer_cast<Ogre::Skeleton>(
            Ogre::SkeletonManager::getSingleton().load(file, Ogre::RGN_DEFAULT));
    } catch (const Ogre::Exception& e) {
        ogre.AddError(e.getFullDescription());
        return 1;
    }

    printf("bind\n");
    skeleton->reset(true);
    PrintBones(*skeleton);
    Ogre::AnimationStateSet states;
    skeleton->_initAnimationState(&states);
    for (unsigned short i = 0; i < skeleton->getNumAnimations(); i++)
        PrintAnimation(*skeleton, states, *skeleton->getAnimation(i));
    skeleton.reset();
    return ogre.Errors() == 0 ? 0 : 1;
}
