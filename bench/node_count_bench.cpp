// Times the mesh export of many small nodes through the loaded Orvell.dle: the time per node
// should not grow with the number of nodes.
#include "bench_measure.h"
#include "bench_support.h"
#include "maxhost/plugins.h"
#include "maxhost/records.h"
#include <cstdio>
#include <string>

namespace {

// The two counts lie a factor of 20 apart: an export whose time is linear in the nodes gives a
// per-node ratio near 1, a quadratic one a ratio near 20.
const int kSmallCount = 1000;
const int kLargeCount = 20000;
const int kRuns = 3;
const double kTargetRatio = 1.5;

// A quad of two triangles, moved along x by offset.
Mesh Quad(float offset)
{
    Mesh mesh;
    mesh.setNumVerts(4);
    mesh.setVert(0, Point3(offset, 0.0f, 0.0f));
    mesh.setVert(1, Point3(offset + 1, 0.0f, 0.0f));
    mesh.setVert(2, Point3(offset + 1, 1.0f, 0.0f));
    mesh.setVert(3, Point3(offset, 1.0f, 0.0f));
    mesh.setNumFaces(2);
    // Both triangles share the diagonal 0-2 and wind the same way, so their normals both point
    // along +z.
    mesh.faces[0].setVerts(0, 1, 2);
    mesh.faces[1].setVerts(0, 2, 3);
    for (int f = 0; f < 2; f++)
        mesh.faces[f].setSmGroup(1);
    return mesh;
}

void BuildScene(maxhost::Scene& scene, int nodes)
{
    Mtl* material = scene.AddMaterial(new maxhost::SceneMtl(Class_ID(DMTL_CLASS_ID, 0), "Plain"), "plain");
    for (int i = 0; i < nodes; i++) {
        maxhost::SceneNode* node = scene.AddNode("quad" + std::to_string(i));
        // Each node gets a mesh of its own; quad i spans x from i to i + 1, so neighbours touch
        // but share no vertices.
        node->SetObject(maxhost::NewMeshObject(Quad(float(i)), false));
        node->SetMtl(material);
    }
}

// The shortest of the runs' export times.
bench::Run BestExport(ClassDesc* exporter, int nodes, const std::string& path)
{
    // The scene lives only for this call and is built before the clock starts, so the small scene
    // is gone when the large one is measured.
    maxhost::Scene scene;
    BuildScene(scene, nodes);
    return bench::BestOf(kRuns, [&] { return bench::TimedExport(exporter, scene, path, TRUE); });
}

int RunBench()
{
    bench::ScratchFolder folder("node-count-bench");
    maxhost::PluginLibrary library(std::string(BENCH_PLUGIN_DIR) + "/Orvell.dle");
    ClassDesc* exporter = library.ClassDescAt(0);
    // The converter is not part of what is timed.
    maxhost::SetProcessInterceptor([](const maxhost::ProcessRecord&) { return DWORD(0); });
    bench::Run small = BestExport(exporter, kSmallCount, folder / "small.mesh");
    bench::Run large = BestExport(exporter, kLargeCount, folder / "large.mesh");
    maxhost::SetProcessInterceptor(nullptr);
    // BestOf stops at a failed run and clears ok, so the times are compared only when every run
    // succeeded.
    if (!small.ok || !large.ok) {
        fprintf(stderr, "node_count_bench: the export did not complete\n");
        return 1;
    }
    // Microseconds per node: 0.05 s for 1000 nodes gives 50, 1.2 s for 20000 gives 60, and the
    // ratio 1.2 meets the target.
    double smallPerNode = small.seconds / kSmallCount * 1e6;
    double largePerNode = large.seconds / kLargeCount * 1e6;
    double ratio = largePerNode / smallPerNode;
    printf("Node count benchmark: mesh export of nodes of two triangles each (best of %d exports)\n",
           kRuns);
    printf("%6d nodes: %8.3f s, %8.2f us per node\n", kSmallCount, small.seconds, smallPerNode);
    printf("%6d nodes: %8.3f s, %8.2f us per node\n", kLargeCount, large.seconds, largePerNode);
    printf("per-node time %d / %d nodes: %6.3f   target <= %.1f: %s\n", kLargeCount, kSmallCount,
           ratio, kTargetRatio, bench::Verdict(ratio <= kTargetRatio));
    // A missed target shows only in the printed verdict; the exit status stays 0.
    return 0;
}

}  // namespace

int main()
{
    return bench::RunReportingErrors("node_count_bench", RunBench);
}
