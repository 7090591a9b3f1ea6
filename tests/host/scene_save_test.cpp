// Saving a scene file: beside foreign files, through links, with the file's mode, and what a
// failed save leaves behind.
#include "maxhost/errors.h"
#include "maxhost/scene.h"
#include "file_size_limit.h"
#include "test_files.h"
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using testfiles::FilesIn;
using testfiles::ReadFile;
using testfiles::WriteFile;

// Tests compare a saved file with SaveSceneText of the loaded scene, not with this text, so the
// writer is free to lay out its output differently.
const char* const kScene = R"({"materials": [{"name": "m"}], "nodes": [{"name": "n"}]})";

// The mask drops the file type bits and keeps the permissions with setuid, setgid and sticky. A
// failed stat gives 0, which equals no mode expected here, so a file that was not made fails the
// check.
mode_t ModeOf(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

class SceneSaving : public ::testing::Test {
protected:
    void SetUp() override { scene = maxhost::LoadSceneText(kScene, "scene.json"); }
    std::string Saved() const { return maxhost::SaveSceneText(*scene); }

    testfiles::TempFolder folder{"scene_saving"};
    std::unique_ptr<maxhost::Scene> scene;
};

// What stands under the name that earlier saves used for their temporary file is left alone.
TEST_F(SceneSaving, ForeignFilesBesideTheSceneAreLeftAlone)
{
    const std::string path = folder / "scene.json";
    WriteFile(path, "old");
    WriteFile(folder / "victim.txt", "victim");
    // A save that wrote to this fixed name would follow the link and overwrite victim.txt, so the
    // victim's content is checked as well as the link itself.
    fs::create_symlink(folder / "victim.txt", path + ".saving");
    maxhost::SaveSceneFile(*scene, path);
    EXPECT_EQ(Saved(), ReadFile(path));
    EXPECT_EQ("victim", ReadFile(folder / "victim.txt"));
    EXPECT_TRUE(fs::is_symlink(path + ".saving"));
    // The exact listing also shows that the save's own temporary file is gone.
    EXPECT_EQ((std::set<std::string>{"scene.json", "scene.json.saving", "victim.txt"}), FilesIn(folder.Path()));
}

TEST_F(SceneSaving, FailedSaveLeavesTheSceneAndTheFolderAsTheyWere)
{
    const std::string path = folder / "scene.json";
    WriteFile(path, "old");
    // A directory with a file in it can't be opened for writing or replaced by renaming a file
    // over it. A save that used this name would fail with another error text than the one expected
    // below.
    fs::create_directory(path + ".saving");
    WriteFile(path + ".saving/inside", "kept");
    std::set<std::string> before = FilesIn(folder.Path());
    // Past a limit of 10 bytes the write fails as on a full disk.
    int status = testfiles::RunWithFileSizeLimit(10, [&] {
        // 1 means that the save went through and 2 that the error had another text or exit status,
        // so a failed check of the status tells which it was.
        try {
            maxhost::SaveSceneFile(*scene, path);
            return 1;
        } catch (const maxhost::HostError& error) {
            bool named = std::string(error.what()) == path + ": cannot write: File too large";
            return error.ExitStatus() == maxhost::EXIT_CANTCREATE && named ? 0 : 2;
        }
    });
    EXPECT_EQ(0, status);
    EXPECT_EQ("old", ReadFile(path));
    EXPECT_EQ("kept", ReadFile(path + ".saving/inside"));
    EXPECT_EQ(before, FilesIn(folder.Path()));
}

TEST_F(SceneSaving, SavedFileKeepsTheModeOfTheOneItReplaces)
{
    const std::string path = folder / "scene.json";
    struct Case {
        mode_t mode;
    } cases[] = {{0600}, {0640}, {0755}};
    // None of these modes is 0644, which a new file gets under the common umask 022, so a
    // replacement left with its creation mode would be noticed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        WriteFile(path, "old");
        ASSERT_EQ(0, chmod(path.c_str(), c.mode));
        maxhost::SaveSceneFile(*scene, path);
        EXPECT_EQ(c.mode, ModeOf(path));
        EXPECT_EQ(Saved(), ReadFile(path));
    }
    // A new file takes what the umask leaves of 0666.
    mode_t mask = umask(027);
    // 0666 without the bits of 027 is 0640.
    maxhost::SaveSceneFile(*scene, folder / "new.json");
    // The umask belongs to the whole process, so it is put back before anything else creates
    // files.
    umask(mask);
    EXPECT_EQ(mode_t(0640), ModeOf(folder / "new.json"));
}

TEST_F(SceneSaving, SymlinkedSceneIsSavedIntoTheFileItNames)
{
    fs::create_directory(folder / "real");
    fs::create_directory(folder / "links");
    const std::string real = folder / "real/scene.json";
    WriteFile(real, "old");
    // A relative target counts from the folder of the link: ../real/scene.json starts at links.
    // The third link takes two steps, to relative.json and from there to the real file.
    struct Case {
        const char* link;
        std::string target;
    } cases[] = {
        {"links/absolute.json", real},
        {"links/relative.json", "../real/scene.json"},
        {"links/twice.json", "relative.json"},
    };
    for (const Case& c : cases)
        fs::create_symlink(c.target, folder / c.link);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // Writing the old text again keeps the result of the previous link from passing for this
        // one's.
        WriteFile(real, "old");
        maxhost::SaveSceneFile(*scene, folder / c.link);
        EXPECT_EQ(Saved(), ReadFile(real));
        EXPECT_TRUE(fs::is_symlink(folder / c.link));
        // read_symlink gives the stored target unresolved, so a link that was made anew with an
        // absolute path would fail here.
        EXPECT_EQ(c.target, fs::read_symlink(folder / c.link).string());
    }
    // The temporary file must not remain in the folder of the real file either.
    EXPECT_EQ((std::set<std::string>{"scene.json"}), FilesIn(folder / "real"));
    // A link to a file not there yet makes that file.
    fs::create_symlink("../real/later.json", folder / "links/later.json");
    maxhost::SaveSceneFile(*scene, folder / "links/later.json");
    EXPECT_EQ(Saved(), ReadFile(folder / "real/later.json"));
    EXPECT_TRUE(fs::is_symlink(folder / "links/later.json"));
}

TEST_F(SceneSaving, LinkLoopIsAnErrorNamingTheScene)
{
    const std::string path = folder / "loop.json";
    // The link names itself, so following it never reaches a file and the system reports ELOOP,
    // whose text ends the message.
    fs::create_symlink("loop.json", path);
    try {
        maxhost::SaveSceneFile(*scene, path);
        ADD_FAILURE() << "no error";
    } catch (const maxhost::HostError& error) {
        EXPECT_EQ(maxhost::EXIT_CANTCREATE, error.ExitStatus());
        EXPECT_EQ(path + ": cannot write: Too many levels of symbolic links", std::string(error.what()));
    }
    // Only the link is left: the failed save neither replaced it with a file nor left a temporary
    // one.
    EXPECT_EQ((std::set<std::string>{"loop.json"}), FilesIn(folder.Path()));
}

}  // namespace
