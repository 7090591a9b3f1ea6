// Runs a program as a subprocess in a given folder and captures its output, for the tests
// that drive maxhost, the converter adapter, OGRE's converter and its script compiler from
// outside.
#pragma once
#include "test_files.h"
#include <fcntl.h>
#include <stdlib.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace e2e {

struct RunResult {
    int status = -1;  // exit status; 128 + signal when killed
    std::string out;
    std::string err;
};

using testfiles::ReadFile;
using testfiles::TempFolder;
using testfiles::WriteFile;

// The environment of this process with some variables replaced.
inline std::vector<std::string> Environment(const std::map<std::string, std::string>& changes)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        std::string name = entry.substr(0, entry.find('='));
        if (!changes.count(name))
            env.push_back(entry);
    }
    for (const auto& [name, value] : changes)
        env.push_back(name + "=" + value);
    return env;
}

inline std::vector<char*> Pointers(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Everything a pseudo-terminal's other side writes, until it is closed.
inline std::string ReadTerminal(int master)
{
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(master, buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(n));
    return text;
}

// Runs program with args in folder; stdout goes to a file there and is read back, stderr too,
// or, with stderrOnTerminal, to a pseudo-terminal.
inline RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                            const std::string& folder,
                            const std::map<std::string, std::string>& envChanges = {},
                            bool stderrOnTerminal = false)
{
    std::string outFile = folder + "/.run-stdout";
    std::string errFile = folder + "/.run-stderr";
    int master = -1;
    if (stderrOnTerminal) {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        grantpt(master);
        unlockpt(master);
        errFile = ptsname(master);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addclose(&actions, 0);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());

    std::vector<std::string> argStrings = {program};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<std::string> envStrings = Environment(envChanges);
    RunResult result;
    pid_t pid;
    int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, Pointers(argStrings).data(),
                            Pointers(envStrings).data());
    posix_spawn_file_actions_destroy(&actions);
    if (error == 0) {
        if (master >= 0)
            result.err = ReadTerminal(master);
        int status = 0;
        waitpid(pid, &status, 0);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        result.out = ReadFile(outFile);
        if (master < 0)
            result.err = ReadFile(errFile);
    }
    if (master >= 0)
        close(master);
    std::filesystem::remove(outFile);
    if (master < 0)
        std::filesystem::remove(errFile);
    return result;
}

// OGRE's converter on the file in, to the file out, in folder, without a log.
inline RunResult RunConverter(const std::string& in, const std::string& out,
                              const std::string& folder)
{
    return RunProgram("/usr/bin/OgreXMLConverter", {"-q", "-log", "/dev/null", in, out}, folder);
}

// OGRE's script compiler on a material script, in folder; with listTextures, the listing
// names every texture unit's texture under its material.
inline RunResult RunMaterialCheck(const std::string& script, const std::string& folder,
                                  bool listTextures = false)
{
    if (listTextures)
        return RunProgram(OGRE_MATERIAL_CHECK, {"--textures", script}, folder);
    return RunProgram(OGRE_MATERIAL_CHECK, {script}, folder);
}

// An OgreXMLConverter stand-in in folder that runs the shell script body. The adapter calls it
// as OgreXMLConverter -q -log LOG XML OUT, so that $3 is the log, $4 the XML file, $5 the output.
inline void WriteFakeConverter(const std::string& folder, const std::string& body)
{
    std::string fake = folder + "/OgreXMLConverter";
    WriteFile(fake, "#!/bin/sh\n" + body);
    chmod(fake.c_str(), 0755);
}

// A converter stand-in that writes each argument on a line of its own to the file
// $FAKE_RECORD, writes its last argument (the output file) and exits with $FAKE_STATUS (0 when
// unset).
inline void WriteRecordingConverter(const std::string& folder)
{
    WriteFakeConverter(folder, "for a in \"$@\"; do printf '%s\\n' \"$a\"; last=$a; done > \"$FAKE_RECORD\"\n"
                               "echo converted > \"$last\"\n"
                               "exit ${FAKE_STATUS:-0}\n");
}

}  // namespace e2e
