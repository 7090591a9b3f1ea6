// Times the mesh export of one large node through the loaded Orvell.dle against OGRE's XML
// converter on the file it writes, and the preserving, merging vertex mode against the default.
#include "bench_measure.h"
#include "bench_support.h"
#include "maxhost/errors.h"
#include "maxhost/plugins.h"
#include "maxhost/records.h"
#include "maxhost/ui_script.h"
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using bench::BestOf;
using bench::Run;
using bench::TimedConverter;
using bench::TimedExport;
using bench::Verdict;

const int kColumns = 400;
const int kRows = 250;  // 2 * 400 * 250 = 200,000 triangles
const int kPreserveOrderCheckbox = 1029;
const int kMergeVerticesCheckbox = 1030;
const int kExportNowButton = 1008;
const int kRounds = 5;  // of an export and a converter run in turn

// A rippled grid: texture coordinates per vertex, the left half in smoothing group 1 and the
// right half in group 2, material ids 0, 1, 2 by row.
Mesh GridMesh()
{
    Mesh mesh;
    int vertsPerRow = kColumns + 1;
    int vertexCount = vertsPerRow * (kRows + 1);
    mesh.setNumVerts(vertexCount);
    mesh.setNumTVerts(vertexCount);
    for (int j = 0; j <= kRows; j++) {
        for (int i = 0; i <= kColumns; i++) {
            float height = 5.0f * std::sin(i * 0.1f) * std::cos(j * 0.1f);
            mesh.setVert(j * vertsPerRow + i, Point3(float(i), float(j), height));
            mesh.setTVert(j * vertsPerRow + i,
                          Point3(float(i) / kColumns, float(j) / kRows, 0.0f));
        }
    }
    int faceCount = 2 * kColumns * kRows;
    mesh.setNumFaces(faceCount);
    mesh.setNumTVFaces(faceCount);
    int f = 0;
    for (int j = 0; j < kRows; j++) {
        for (int i = 0; i < kColumns; i++) {
            int a = j * vertsPerRow + i, b = a + 1, c = a + vertsPerRow, d = c + 1;
            int corners[2][3] = {{a, b, c}, {b, d, c}};
            for (const int* t : corners) {
                mesh.faces[f].setVerts(t[0], t[1], t[2]);
                mesh.faces[f].setSmGroup(i < kColumns / 2 ? 1 : 2);
                mesh.faces[f].setMatID(MtlID(j % 3));
                mesh.tvFace[f].setTVerts(t[0], t[1], t[2]);
                f++;
            }
        }
    }
    return mesh;
}

void BuildScene(maxhost::Scene& scene)
{
    maxhost::SceneMtl* multi = new maxhost::SceneMtl(Class_ID(MULTI_CLASS_ID, 0), "Bench Multi");
    scene.AddMaterial(multi, "multi");
    for (int i = 0; i < 3; i++) {
        std::string name = "Sub " + std::to_string(i);
        Mtl* sub = scene.AddMaterial(new maxhost::SceneMtl(Class_ID(DMTL_CLASS_ID, 0), name), name);
        multi->SetSubMtl(i, sub);
    }
    maxhost::SceneNode* node = scene.AddNode("bench");
    node->SetObject(maxhost::NewMeshObject(GridMesh(), false));
    node->SetMtl(multi);
}

// Whether the options dialog of the preserving export showed both boxes checked and enabled.
bool g_preserveAndMergeOn = false;

// The options dialog of the next export turns "Preserve Vertex Ordering" on (which enables
// "Merge Vertices", on by default) and exports.
void ScriptPreserveAndMerge()
{
    g_preserveAndMergeOn = false;
    maxhost::SetDialogObserver([](HWND dialog, int) {
        maxhost::ApplyUiAction(dialog, {maxhost::UiAction::Click, kPreserveOrderCheckbox, ""});
        g_preserveAndMergeOn = maxhost::ControlChecked(dialog, kPreserveOrderCheckbox) &&
                               maxhost::ControlChecked(dialog, kMergeVerticesCheckbox) &&
                               maxhost::ControlEnabled(dialog, kMergeVerticesCheckbox);
    });
    maxhost::SetUiScript({{maxhost::UiAction::Click, kExportNowButton, ""}});
}

int RunBench()
{
    bench::ScratchFolder folder("mesh-export-bench");
    std::string path = folder / "bench.mesh";

    maxhost::Scene scene;
    BuildScene(scene);
    maxhost::PluginLibrary library(std::string(BENCH_PLUGIN_DIR) + "/Orvell.dle");
    ClassDesc* exporter = library.ClassDescAt(0);
    // The exporter's own converter start is set aside: the converter is timed alone below.
    maxhost::SetProcessInterceptor([](const maxhost::ProcessRecord&) { return DWORD(0); });

    printf("Mesh export benchmark: one node of %d triangles (%d vertices), three material ids\n"
           "(times: best of %d rounds of an export and a converter run in turn; peaks: the\n"
           "largest)\n",
           2 * kColumns * kRows, 6 * kColumns * kRows, kRounds);
    bench::RunPair measured = bench::BestOfInTurn(
        kRounds, [&] { return TimedExport(exporter, scene, path, TRUE); },
        [&] { return TimedConverter(path + ".xml", folder / "converted.mesh"); });
    const Run& exported = measured.first;
    const Run& converted = measured.second;
    // The options dialog of the first of these runs sets the options, which the library keeps.
    ScriptPreserveAndMerge();
    bool prompt = true;
    Run preserved = BestOf(kRounds, [&] {
        Run run = TimedExport(exporter, scene, path, prompt ? FALSE : TRUE);
        prompt = false;
        return run;
    });
    maxhost::SetDialogObserver(nullptr);
    maxhost::SetProcessInterceptor(nullptr);

    if (!g_preserveAndMergeOn) {
        fprintf(stderr, "mesh_export_bench: the options dialog did not take both options\n");
        return 1;
    }
    if (!exported.ok || !preserved.ok) {
        fprintf(stderr, "mesh_export_bench: the export did not complete\n");
        return 1;
    }
    if (!converted.ok) {
        fprintf(stderr, "mesh_export_bench: OgreXMLConverter failed on the exported file\n");
        return 1;
    }
    double modeRatio = preserved.seconds / exported.seconds;
    printf("export, default options:          %7.3f s (CPU %7.3f s), peak memory growth %6.1f MB\n",
           exported.seconds, exported.cpuSeconds, exported.peakMb);
    printf("export, preserve order + merge:   %7.3f s (CPU %7.3f s)\n", preserved.seconds,
           preserved.cpuSeconds);
    bench::PrintAgainstConverter(measured, 0.25, 0.25);
    printf("preserve + merge / default time:  %7.3f   (CPU %7.3f)   target <= 2:    %s\n",
           modeRatio, preserved.cpuSeconds / exported.cpuSeconds, Verdict(modeRatio <= 2.0));
    return 0;
}

}  // namespace

int main()
{
    return bench::RunReportingErrors("mesh_export_bench", RunBench);
}
