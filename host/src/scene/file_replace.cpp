/*
 * Saves a text so that the target name shows either the old content or the complete new one. The
 * path is first resolved through its symbolic links; the text is then written to a temporary file,
 * flushed and renamed over the target. Inner steps throw WriteFailure with the errno value, and
 * ReplaceFile turns it into the error the caller sees.
 */
#include "file_replace.h"
#include "scene_json.h"
#include "maxhost/errors.h"
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace maxhost {

namespace {

const int kMaxLinks = 40;  // as the kernel's own limit on a path

struct WriteFailure {
    int error;
};

// The file that path names after following its symbolic links; path itself when it is none.
std::string LinkTarget(const std::string& path)
{
    std::string target = path;
    for (int hops = 0;; ++hops) {
        struct stat info;
        // A name that does not exist also ends here, so a new file can be created under it.
        if (lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return target;
        // Forty links are followed; a forty-first, or a loop, gives ELOOP.
        if (hops == kMaxLinks)
            throw WriteFailure{ELOOP};
        std::string link(size_t(info.st_size) + 1, '\0');
        ssize_t length = readlink(target.c_str(), &link[0], link.size());
        if (length < 0)
            throw WriteFailure{errno};
        link.resize(size_t(length));
        size_t slash = target.rfind('/');
        // A relative link counts from the folder it lies in: "/a/b" linking to "c" gives "/a/c".
        target = link[0] == '/' || slash == std::string::npos ? link : target.substr(0, slash + 1) + link;
    }
}

// The mode of a new file: what the process's umask leaves of 0666.
mode_t NewFileMode()
{
    // The mask can be read only by setting it, so it is put back at once. A mask of 022 gives
    // 0644.
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

void WriteAll(int fd, const std::string& text)
{
    for (size_t done = 0; done < text.size();) {
        ssize_t written = write(fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            throw WriteFailure{errno};
        // write may take only part of the text; the loop goes on from there.
        done += size_t(written);
    }
}

void ReplaceTarget(const std::string& target, const std::string& text)
{
    struct stat old;
    bool exists = stat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        throw WriteFailure{EISDIR};
    // In the target's folder, because rename cannot move a file across file systems.
    std::string temporary = target + ".saving-XXXXXX";
    int fd = mkstemp(&temporary[0]);
    if (fd < 0)
        throw WriteFailure{errno};
    try {
        // mkstemp creates the file with mode 0600, so the mode is set explicitly.
        if (fchmod(fd, exists ? old.st_mode & 07777 : NewFileMode()) != 0)
            throw WriteFailure{errno};
        WriteAll(fd, text);
        // Flushed before the rename, so that after a crash the name does not refer to data that
        // never reached the disk.
        if (fsync(fd) != 0)
            throw WriteFailure{errno};
        int closed = close(fd);
        // Cleared before the result is checked, so the handler does not close the descriptor
        // twice.
        fd = -1;
        if (closed != 0)
            throw WriteFailure{errno};
        if (std::rename(temporary.c_str(), target.c_str()) != 0)
            throw WriteFailure{errno};
    } catch (const WriteFailure&) {
        if (fd >= 0)
            close(fd);
        unlink(temporary.c_str());
        throw;
    }
}

}  // namespace

void ReplaceFile(const std::string& path, const std::string& text)
{
    try {
        ReplaceTarget(LinkTarget(path), text);
    } catch (const WriteFailure& failure) {
        SceneFileError(EXIT_CANTCREATE, path, "", std::string("cannot write: ") + std::strerror(failure.error));
    }
}

}  // namespace maxhost
