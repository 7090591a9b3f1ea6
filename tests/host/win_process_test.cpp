// Command-line splitting and process starts.
#include <maxhost/command_line.h>
#include <maxhost/records.h>
#include "test_files.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <iterator>

namespace {

using Args = std::vector<std::string>;

// Each case pairs a raw command line with the arguments it must split into. The rule under test is
// that 2n backslashes before a quote give n backslashes and the quote toggles quoting, while 2n+1
// give n backslashes and a literal quote. Backslashes before anything else stay as they are.
TEST(SplitCommandLine, WindowsRules) {
    struct Case { std::string line; Args args; };
    // The literals carry C++ escaping on top of the command line's own. "a\\\\\\\"b" is the line
    // a\\\"b with three backslashes: the first two collapse to one, the third makes the quote
    // literal, and the result is a\"b.
    const Case cases[] = {
        {"", {}},
        {" \t ", {}},
        {"a b\tc", {"a", "b", "c"}},
        {"  lead  trail  ", {"lead", "trail"}},
        {"\"C:\\Program Files\\conv.exe\" -e", {"C:\\Program Files\\conv.exe", "-e"}},
        {"a\"b c\"d", {"ab cd"}},
        {"\"\"", {""}},
        {"a \"\" b", {"a", "", "b"}},
        {"\"a\\\"b\"", {"a\"b"}},                 // \" is a literal quote
        {"a\\\\\"b c\"", {"a\\b c"}},              // \\" is a backslash and a quote that toggles
        {"a\\\\\\\"b", {"a\\\"b"}},                // \\\" is a backslash and a literal quote
        {"\"C:\\out dir\\\\\"", {"C:\\out dir\\"}},// trailing backslash doubled before the quote
        {"C:\\dir\\ x", {"C:\\dir\\", "x"}},       // backslashes not before a quote are literal
        {"a\\\\ b", {"a\\\\", "b"}},
        {"\"a\"\"b\"", {"a\"b"}},                  // "" inside quotes is a literal quote
        {"\"a\"\"\"", {"a\""}},
        {"\"unterminated arg", {"unterminated arg"}},
        {"trailing\\", {"trailing\\"}},
    };
    for (const Case& c : cases) {
        // One EXPECT_EQ serves the whole table, so the trace is what tells which line failed.
        SCOPED_TRACE(c.line);
        EXPECT_EQ(c.args, maxhost::SplitCommandLine(c.line));
    }
}

// Process records and the interceptor belong to the host and outlive a test object, so this
// fixture resets them around each test. Tests count records and index them from 0, which holds
// only with an empty list at the start.
class ProcessTest : public ::testing::Test {
protected:
    void SetUp() override { maxhost::ClearRecords(); }
    void TearDown() override {
        // The interceptor test leaves its lambda installed, and that lambda refers to a local of
        // the finished test. Removing it here keeps the next test's starts from calling it.
        maxhost::SetProcessInterceptor(nullptr);
        maxhost::ClearRecords();
    }
    // The command line is taken by value because CreateProcessA wants a writable char buffer, so
    // the call gets a private copy and callers can pass literals. An empty string arrives as a
    // pointer to its terminator, not as NULL. The result is returned unchecked, since several
    // tests expect a failure.
    BOOL Start(const char* application, std::string commandLine, PROCESS_INFORMATION* info) {
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        return CreateProcessA(application, commandLine.data(), NULL, NULL, FALSE, CREATE_NO_WINDOW,
                              NULL, NULL, &startup, info);
    }
    // Carries one process through its whole life: start, wait, read the exit code, close both
    // handles. It checks with EXPECT because gtest's ASSERT macros return without a value and do
    // not compile in a function that returns a DWORD.
    DWORD RunToEnd(const char* application, const std::string& commandLine) {
        PROCESS_INFORMATION info{};
        EXPECT_TRUE(Start(application, commandLine, &info));
        EXPECT_EQ(DWORD(WAIT_OBJECT_0), WaitForSingleObject(info.hProcess, INFINITE));
        // No caller expects 12345, so if GetExitCodeProcess fails and writes nothing, the caller's
        // comparison fails as well.
        DWORD code = 12345;
        EXPECT_TRUE(GetExitCodeProcess(info.hProcess, &code));
        EXPECT_TRUE(CloseHandle(info.hProcess));
        EXPECT_TRUE(CloseHandle(info.hThread));
        return code;
    }
};

TEST_F(ProcessTest, StartsAndWaits) {
    // With a NULL application name the program is the first word of the command line.
    EXPECT_EQ(0u, RunToEnd(NULL, "/bin/true"));
    EXPECT_EQ(1u, RunToEnd(NULL, "false"));  // no slash: found on PATH
    // Here the application name picks the program and the first word, sh, is just argv[0]. The
    // quotes keep exit 3 together as the single argument that follows -c.
    EXPECT_EQ(3u, RunToEnd("/bin/sh", "sh -c \"exit 3\""));
    // This has to be an ASSERT: record 2 is read next and would lie out of range if a start had
    // not been recorded.
    ASSERT_EQ(3u, maxhost::Processes().size());
    const maxhost::ProcessRecord& record = maxhost::Processes()[2];
    EXPECT_EQ("/bin/sh", record.program);
    EXPECT_EQ("sh -c \"exit 3\"", record.commandLine);
    EXPECT_EQ((Args{"sh", "-c", "exit 3"}), record.argv);
    EXPECT_TRUE(record.started);
}

// The host learns how each process ended from its record, whether the plug-in waited for it,
// asked for its exit code or closed its handle after its end.
TEST_F(ProcessTest, RecordsShowHowEachProcessEnded) {
    EXPECT_EQ(0u, RunToEnd(NULL, "/bin/true"));
    EXPECT_EQ(3u, RunToEnd("/bin/sh", "sh -c \"exit 3\""));
    // The shell kills itself with signal 9, $$ being its own process id. A death by signal is
    // reported as 0xC0000000 with the signal number in the low bits, here 0xC0000009, which keeps
    // it apart from an ordinary exit code.
    EXPECT_EQ(0xC0000000u | 9, RunToEnd("/bin/sh", "sh -c \"kill -KILL $$\""));
    PROCESS_INFORMATION info{};
    ASSERT_TRUE(Start("/bin/sh", "sh -c \"exit 5\"", &info));
    // This process is polled instead of waited for, so its record has to be completed by
    // GetExitCodeProcess alone. Starting from STILL_ACTIVE makes the loop run at least once, and
    // it ends because exit code 5 differs from STILL_ACTIVE.
    DWORD code = STILL_ACTIVE;
    while (code == STILL_ACTIVE)
        ASSERT_TRUE(GetExitCodeProcess(info.hProcess, &code));
    CloseHandle(info.hProcess);
    CloseHandle(info.hThread);
    EXPECT_FALSE(Start("/nonexistent/converter", "converter x", &info));

    struct Expected { bool started; bool exited; DWORD exitCode; };
    // One row for each start above, in the order of the calls. The last program does not exist, so
    // its record keeps started and exited false and STILL_ACTIVE as its code.
    const Expected expected[] = {
        {true, true, 0}, {true, true, 3}, {true, true, 0xC0000000u | 9}, {true, true, 5},
        {false, false, STILL_ACTIVE},
    };
    ASSERT_EQ(std::size(expected), maxhost::Processes().size());
    for (size_t i = 0; i < std::size(expected); i++) {
        SCOPED_TRACE(i);
        const maxhost::ProcessRecord& record = maxhost::Processes()[i];
        EXPECT_EQ(expected[i].started, record.started);
        EXPECT_EQ(expected[i].exited, record.exited);
        EXPECT_EQ(expected[i].exitCode, record.exitCode);
        // The process id is non-zero exactly when the start succeeded.
        EXPECT_EQ(expected[i].started, record.processId != 0);
    }
}

// The listener hears of every start before the program runs (maxhost ends its progress line
// there); a command line without a program starts nothing and is not heard of.
TEST_F(ProcessTest, ListenerHearsOfEveryStartBeforeItRuns) {
    testfiles::TempFolder dir("win_process");
    // The command creates this file, so its existence shows that the program has already run.
    std::string ran = dir / "ran";
    Args heard;
    bool ranBeforeHeard = false;
    maxhost::SetProcessListener([&](const maxhost::ProcessRecord& record) {
        heard.push_back(record.commandLine);
        // The earlier value is kept with ||, so a later call cannot wipe out an early sighting.
        ranBeforeHeard = ranBeforeHeard || std::filesystem::exists(ran);
    });
    std::string line = "/bin/sh -c \"touch '" + ran + "'\"";
    EXPECT_EQ(0u, RunToEnd(NULL, line));
    // Has to be checked before the next start: the file exists by now, so the listener call for
    // converter x sets the flag to true.
    EXPECT_FALSE(ranBeforeHeard);
    PROCESS_INFORMATION info{};
    EXPECT_FALSE(Start("/nonexistent/converter", "converter x", &info));
    EXPECT_FALSE(Start(NULL, "", &info));
    // TearDown resets the interceptor but not the listener, and this one refers to locals of the
    // test, so it is taken off here.
    maxhost::SetProcessListener(nullptr);
    // The failed start is heard, since the listener runs before the outcome is known. The empty
    // command line leaves no entry.
    EXPECT_EQ((Args{line, "converter x"}), heard);
}

TEST_F(ProcessTest, ArgumentsArriveWhole) {
    testfiles::TempFolder dir("win_process");
    std::string out = dir / "args.txt";
    // The shell takes the word after the script, sh, as $0, so $@ begins at -e. printf repeats its
    // format for each argument and thus ends each one with a bar.
    std::string line = "/bin/sh -c \"printf '%s|' \\\"$@\\\" > '" + out + "'\" sh -e \"C:\\out dir\\foo.mesh.xml\" \"\" \"q\\\"uote\"";
    EXPECT_EQ(0u, RunToEnd(NULL, line));
    // The two bars in a row are the empty argument; had it been dropped, only one would stand
    // there. The backslashes and the blank in the path come through unchanged.
    EXPECT_EQ("-e|C:\\out dir\\foo.mesh.xml||q\"uote|", testfiles::ReadFile(out));
}

TEST_F(ProcessTest, DirectoryAndEnvironment) {
    testfiles::TempFolder dir("win_process");
    // out.txt is a relative name, so the file lands in the test folder only if the directory
    // passed to CreateProcessA took effect.
    std::string line = "/bin/sh -c \"pwd > out.txt; echo $GREETING >> out.txt\"";
    // Each entry ends in a NUL and the block in one more. The literal's implicit terminator
    // supplies that last one after OTHER=1\0.
    const char environment[] = "GREETING=hello there\0OTHER=1\0";
    PROCESS_INFORMATION info{};
    STARTUPINFOA startup{};
    // Calls CreateProcessA directly because Start passes NULL for both the environment and the
    // directory.
    ASSERT_TRUE(CreateProcessA(NULL, line.data(), NULL, NULL, FALSE, 0, const_cast<char*>(environment),
                               dir.Path().c_str(), &startup, &info));
    // The output file is complete only once the shell has ended, so the wait must come before the
    // read.
    WaitForSingleObject(info.hProcess, INFINITE);
    CloseHandle(info.hProcess);
    CloseHandle(info.hThread);
    EXPECT_EQ(dir.Path() + "\nhello there\n", testfiles::ReadFile(dir / "out.txt"));
}

TEST_F(ProcessTest, MissingProgram) {
    PROCESS_INFORMATION info{};
    EXPECT_FALSE(Start(NULL, "\"C:\\OgreCommandLineTools\\OgreXmlConverter.exe\" -e a.xml a.mesh", &info));
    EXPECT_FALSE(Start("/nonexistent/converter", "converter x", &info));
    EXPECT_FALSE(Start(NULL, "", &info));
    // info began zeroed, and three failed starts must leave no process handle in it.
    EXPECT_EQ(nullptr, info.hProcess);
    // The empty command line is recorded too, although the listener does not hear of it.
    ASSERT_EQ(3u, maxhost::Processes().size());
    EXPECT_EQ("C:\\OgreCommandLineTools\\OgreXmlConverter.exe", maxhost::Processes()[0].program);
    EXPECT_EQ((Args{"C:\\OgreCommandLineTools\\OgreXmlConverter.exe", "-e", "a.xml", "a.mesh"}),
              maxhost::Processes()[0].argv);
    EXPECT_FALSE(maxhost::Processes()[0].started);
    // When an application name is given, it is recorded as the program, not the first word
    // converter.
    EXPECT_EQ("/nonexistent/converter", maxhost::Processes()[1].program);
    EXPECT_FALSE(maxhost::Processes()[1].started);
    EXPECT_FALSE(maxhost::Processes()[2].started);
}

// An interceptor stands in for the program. It receives the record with its arguments already
// split, and the DWORD it returns becomes the exit code. RunToEnd works unchanged, so the caller
// still gets handles it can wait on, query and close.
TEST_F(ProcessTest, Interceptor) {
    Args seen;
    maxhost::SetProcessInterceptor([&](const maxhost::ProcessRecord& record) {
        seen = record.argv;
        return DWORD{7};
    });
    EXPECT_EQ(7u, RunToEnd(NULL, "\"C:\\Ogre Tools\\conv.exe\" -e \"C:\\out\\a b.mesh.xml\""));
    EXPECT_EQ((Args{"C:\\Ogre Tools\\conv.exe", "-e", "C:\\out\\a b.mesh.xml"}), seen);
    ASSERT_EQ(1u, maxhost::Processes().size());
    EXPECT_TRUE(maxhost::Processes()[0].started);
    EXPECT_TRUE(maxhost::Processes()[0].exited);
    EXPECT_EQ(7u, maxhost::Processes()[0].exitCode);
    EXPECT_EQ("C:\\Ogre Tools\\conv.exe", maxhost::Processes()[0].program);
}

TEST_F(ProcessTest, HandlesAreChecked) {
    PROCESS_INFORMATION info{};
    ASSERT_TRUE(Start(NULL, "/bin/true", &info));
    // The thread handle can be closed but not waited on. The call has to fail at once, even with
    // INFINITE.
    EXPECT_EQ(DWORD(WAIT_FAILED), WaitForSingleObject(info.hThread, INFINITE));
    EXPECT_EQ(DWORD(WAIT_OBJECT_0), WaitForSingleObject(info.hProcess, INFINITE));
    EXPECT_EQ(DWORD(WAIT_OBJECT_0), WaitForSingleObject(info.hProcess, 0));  // already ended
    EXPECT_TRUE(CloseHandle(info.hProcess));
    // info still holds the old value after the first close. Closing, querying or waiting on it
    // again must fail instead of reaching the ended process.
    EXPECT_FALSE(CloseHandle(info.hProcess));
    DWORD code = 0;
    EXPECT_FALSE(GetExitCodeProcess(info.hProcess, &code));
    EXPECT_EQ(DWORD(WAIT_FAILED), WaitForSingleObject(info.hProcess, INFINITE));
    // The thread handle has a life of its own and is still open after the process handle was
    // closed.
    EXPECT_TRUE(CloseHandle(info.hThread));
    EXPECT_FALSE(CloseHandle(NULL));
}

}  // namespace
