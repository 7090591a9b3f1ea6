// Loads a binary skeleton with OGRE's own runtime, as an application would, and prints every
// bone's derived position and orientation: first in the bind pose ("bind"), then for each
// animation ("animation NAME LENGTH") at each of its keyframe times ("time T"). A bone line is
// "NAME\tpx py pz qw qx qy qz", bones in handle order.
// Usage: ogre_skeleton_check SKELETON. Exit status: 0 read without error, 1 errors (also an
// unreadable file), 2 bad arguments.
#include "ogre_headless/ogre_headless.h"
#include <cstdio>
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

void PrintAnimation(Ogre::Skeleton& skeleton, Ogre::Animation& animation)
{
    printf("animation %s %.9g\n", animation.getName().c_str(), animation.getLength());
    for (Ogre::Real time : KeyframeTimes(animation)) {
        printf("time %.9g\n", time);
        skeleton.reset(true);
        animation.apply(&skeleton, time);
        PrintBones(skeleton);
    }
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
    for (unsigned short i = 0; i < skeleton->getNumAnimations(); i++)
        PrintAnimation(*skeleton, *skeleton->getAnimation(i));
    skeleton.reset();
    return ogre.Errors() == 0 ? 0 : 1;
}
