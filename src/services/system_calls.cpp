#include "services/system_calls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace hobwright {

namespace {

int openFile(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

int openFileAt(int folderFd, const char* name, int flags, mode_t mode) {
    return ::openat(folderFd, name, flags, mode);
}

int syncFileData(int fd) {
#if defined(__APPLE__)
    // fsync on macOS leaves the data in the drive's cache; F_FULLFSYNC asks the drive to store it.
    return ::fcntl(fd, F_FULLFSYNC) == -1 ? ::fsync(fd) : 0;
#else
    return ::fdatasync(fd);
#endif
}

int lockFile(int fd, int operation) {
    return ::flock(fd, operation);
}

} // namespace

SystemCalls SystemCalls::system() {
    return SystemCalls{openFile,    openFileAt, ::write,  ::read,   syncFileData, ::close,
                       std::rename, ::unlink,   lockFile, ::fchmod, ::fchown};
}

SystemCalls& SystemCalls::current() {
    static SystemCalls calls = system();
    return calls;
}

} // namespace hobwright
