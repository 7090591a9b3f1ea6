// Times the skeleton export of skinned bone chains through the loaded Tolvane.dle against
// OGRE's XML converter on the file it writes, with the rig among few and among many further
// nodes, and measures the share of the export that the scene walks take.
#include "bench_measure.h"
#include "bench_support.h"
#include "maxhost/animation.h"
#include "maxhost/modifiers.h"
#include "maxhost/plugins.h"
#include "maxhost/records.h"
#include <cstdio>
#include <string>

namespace {

const int kChains = 6;
const int kBonesPerChain = 10;  // 60 bones
const int kFrames = 300;        // every frame holds a key of one bone: 300 key times
const int kFurtherNodes = 200;
const int kManyFurtherNodes = 1600;
const int kTicksPerFrame = 160;
const int kRingVertices = 8;
const int kRounds = 9;  // of the four runs in turn: per scene an export and a converter run
const double kTimeTarget = 0.5;       // export / converter among kFurtherNodes
const double kManyTimeTarget = 1.0;   // export / converter among kManyFurtherNodes
const double kGrowthTarget = 1.5;     // export among kManyFurtherNodes / among kFurtherNodes

using bench::Run;

// A scene that can time its tree walks: what the host spends on them, with the exporter's
// filter. Off in the timed exports, since reading the clock twice a walk adds to the export.
class TimedWalkScene : public maxhost::Scene {
public:
    int EnumTree(ITreeEnumProc* proc) override
    {
        if (!timing)
            return Scene::EnumTree(proc);
        auto start = std::chrono::steady_clock::now();
        int result = Scene::EnumTree(proc);
        walkSeconds += bench::Seconds(std::chrono::steady_clock::now() - start);
        walks++;
        return result;
    }
    bool timing = false;
    double walkSeconds = 0;
    int walks = 0;
};

// A tube along x with one ring of vertices per bone, each ring bound to its bone.
Mesh TubeMesh(float x0, float length)
{
    Mesh mesh;
    int rings = kBonesPerChain + 1;
    mesh.setNumVerts(rings * kRingVertices);
    for (int r = 0; r < rings; r++) {
        for (int v = 0; v < kRingVertices; v++) {
            float a = 6.2831853f * v / kRingVertices;
            mesh.setVert(r * kRingVertices + v,
                         Point3(x0 + length * r, std::cos(a), std::sin(a)));
        }
    }
    mesh.setNumFaces(2 * kBonesPerChain * kRingVertices);
    int f = 0;
    for (int r = 0; r < kBonesPerChain; r++) {
        for (int v = 0; v < kRingVertices; v++) {
            int a = r * kRingVertices + v, b = r * kRingVertices + (v + 1) % kRingVertices;
            int c = a + kRingVertices, d = b + kRingVertices;
            mesh.faces[f++].setVerts(a, b, d);
            mesh.faces[f++].setVerts(a, d, c);
        }
    }
    return mesh;
}

maxhost::SceneTMControl* Controller(maxhost::SceneNode* node)
{
    return static_cast<maxhost::SceneTMControl*>(node->GetTMController());
}

// Bone b of all bones bends at the frames b, b + 60, ...; each chain's root also walks.
void AddChain(maxhost::Scene& scene, int chain)
{
    const float length = 5.0f;
    maxhost::SceneSkinModifier* skin = new maxhost::SceneSkinModifier;
    maxhost::SceneNode* parent = NULL;
    for (int k = 0; k < kBonesPerChain; k++) {
        int b = chain * kBonesPerChain + k;
        maxhost::SceneNode* bone =
            scene.AddNode("chain" + std::to_string(chain) + " bone" + std::to_string(k), parent);
        bone->SetLocalTM(TransMatrix(k == 0 ? Point3(0.0f, 20.0f * chain, 0.0f)
                                            : Point3(length, 0.0f, 0.0f)));
        for (int frame = b, turn = 0; frame < kFrames; frame += kChains * kBonesPerChain, turn++) {
            Quat q = QFromAngAxis(0.1f * (turn % 2 ? 1 : -1), Point3(0.0f, 0.0f, 1.0f));
            Controller(bone)->MakeRotationController()->AddKey(
                maxhost::RotationKeyOf(frame * kTicksPerFrame, q));
        }
        if (k == 0) {
            Controller(bone)->MakePositionController()->SetKeys({
                {0, Point3(0.0f, 20.0f * chain, 0.0f)},
                {(kFrames - 1) * kTicksPerFrame, Point3(50.0f, 20.0f * chain, 0.0f)}});
        }
        skin->bones.push_back(bone);
        parent = bone;
    }
    maxhost::SceneNode* mesh = scene.AddNode("m_chain" + std::to_string(chain));
    for (int r = 0; r <= kBonesPerChain; r++)
        for (int v = 0; v < kRingVertices; v++)
            skin->vertices.push_back({std::min(r, kBonesPerChain - 1)});
    skin->node = mesh;
    maxhost::SceneDerivedObject* derived = new maxhost::SceneDerivedObject(
        maxhost::NewMeshObject(TubeMesh(0.0f, length), false));
    derived->AddModifier(skin);
    mesh->SetObject(derived);
}

void BuildScene(maxhost::Scene& scene, int furtherNodes)
{
    scene.ticksPerFrame = kTicksPerFrame;
    scene.animationRange = Interval(0, (kFrames - 1) * kTicksPerFrame);
    for (int c = 0; c < kChains; c++)
        AddChain(scene, c);
    // Nodes the filter passes over (no "m_" prefix): the file is the same whatever their number.
    for (int i = 0; i < furtherNodes; i++) {
        maxhost::SceneNode* prop = scene.AddNode("prop" + std::to_string(i));
        prop->SetLocalTM(TransMatrix(Point3(float(i), -30.0f, 0.0f)));
        prop->SetObject(maxhost::NewMeshObject(TubeMesh(0.0f, 1.0f), false));
    }
}

// The rig among so many further nodes, and where its export goes.
struct BenchScene {
    BenchScene(int nodes, const bench::ScratchFolder& folder)
        : furtherNodes(nodes), path(folder / ("bench" + std::to_string(nodes) + ".skeleton")),
          converted(folder / ("converted" + std::to_string(nodes) + ".skeleton"))
    {
        BuildScene(scene, furtherNodes);
    }
    int furtherNodes;
    std::string path;
    std::string converted;
    TimedWalkScene scene;
};

// One export of the scene; ok when it completed with a progress line for every bone and key.
Run ExportOnce(ClassDesc* exporter, BenchScene& bench)
{
    maxhost::SetCurrentScene(&bench.scene);
    maxhost::ClearRecords();  // the debugger output of the run before
    // Every run finds the node transforms anew, as the first export after a change does.
    maxhost::TransformsChanged();
    Run run = bench::TimedExport(exporter, bench.scene, bench.path, TRUE);
    run.ok = run.ok && maxhost::DebugOutput().size() == size_t(kChains * kBonesPerChain * kFrames);
    maxhost::ClearRecords();
    maxhost::SetCurrentScene(nullptr);
    return run;
}

// The figures of one scene: its export and converter run and, from one more export that times
// its walks, their share.
bool PrintScene(ClassDesc* exporter, BenchScene& bench, const bench::RunPair& measured,
                double timeTarget)
{
    bench.scene.timing = true;
    Run timedWalks = ExportOnce(exporter, bench);
    bench.scene.timing = false;
    if (!measured.first.ok || !timedWalks.ok) {
        fprintf(stderr, "skeleton_export_bench: the export did not complete with every key\n");
        return false;
    }
    if (!measured.second.ok) {
        fprintf(stderr, "skeleton_export_bench: OgreXMLConverter failed on the exported file\n");
        return false;
    }
    const Run& exported = measured.first;
    long xmlBytes = long(std::filesystem::file_size(bench.path + ".xml"));
    printf("among %d further nodes:\n", bench.furtherNodes);
    printf("export:                           %7.3f s (CPU %7.3f s), peak memory growth %6.1f MB\n"
           "                                  XML file of %.1f MB\n",
           exported.seconds, exported.cpuSeconds, exported.peakMb, xmlBytes / 1048576.0);
    printf("scene walks with the filter:      %7.3f s in %d walk%s (%.1f us each), %.1f%% of an\n"
           "                                  export that timed them\n",
           bench.scene.walkSeconds, bench.scene.walks, bench.scene.walks == 1 ? "" : "s",
           1e6 * bench.scene.walkSeconds / bench.scene.walks,
           100.0 * bench.scene.walkSeconds / timedWalks.seconds);
    bench::PrintAgainstConverter(measured, timeTarget, 1.0);
    return true;
}

int RunBench()
{
    bench::ScratchFolder folder("skeleton-export-bench");
    BenchScene few(kFurtherNodes, folder);
    BenchScene many(kManyFurtherNodes, folder);
    maxhost::PluginLibrary library(std::string(BENCH_PLUGIN_DIR) + "/Tolvane.dle");
    ClassDesc* exporter = library.ClassDescAt(0);
    // The exporter's own converter start is set aside: the converter is timed alone below.
    maxhost::SetProcessInterceptor([](const maxhost::ProcessRecord&) { return DWORD(0); });

    printf("Skeleton export benchmark: %d bones in %d chains of Skin-deformed meshes, %d key\n"
           "times, among %d and among %d further nodes (times: best of %d rounds of an export and\n"
           "a converter run per scene in turn; ratios: median of the rounds; peaks: the largest)\n",
           kChains * kBonesPerChain, kChains, kFrames, kFurtherNodes, kManyFurtherNodes, kRounds);
    auto converterOn = [](const BenchScene& bench) {
        return bench::TimedConverter(bench.path + ".xml", bench.converted);
    };
    bench::Rounds rounds = bench::RoundsInTurn(
        kRounds, {[&] { return ExportOnce(exporter, few); }, [&] { return converterOn(few); },
                  [&] { return ExportOnce(exporter, many); }, [&] { return converterOn(many); }});
    bool printed = PrintScene(exporter, few, bench::PairOfRounds(rounds, 0, 1), kTimeTarget) &&
                   PrintScene(exporter, many, bench::PairOfRounds(rounds, 2, 3), kManyTimeTarget);
    maxhost::SetProcessInterceptor(nullptr);
    if (!printed)
        return 1;
    if (!bench::SameBytes(few.path + ".xml", many.path + ".xml")) {
        fprintf(stderr, "skeleton_export_bench: the further nodes changed the file\n");
        return 1;
    }
    double growth = bench::MedianRatio(rounds, 2, 0);
    printf("export time, %d / %d further nodes: %5.3f   (CPU %7.3f)   target <= %g: %s\n",
           kManyFurtherNodes, kFurtherNodes, growth, bench::MedianRatio(rounds, 2, 0, true),
           kGrowthTarget, bench::Verdict(growth <= kGrowthTarget));
    return 0;
}

}  // namespace

int main()
{
    return bench::RunReportingErrors("skeleton_export_bench", RunBench);
}
