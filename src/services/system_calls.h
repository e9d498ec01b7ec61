#pragma once

#include <sys/types.h>

namespace hobwright {

// The few system calls a save goes through, reachable as one table so that tests can make any of
// them fail the way a failing drive does (EIO from fdatasync, a close that reports a lost write),
// or act as another copy of the application would in between.
// The application never changes the table.
struct SystemCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    // Opens `name` inside the folder open as `folderFd` (openat), so that the folder cannot be
    // swapped for another between a check and the use.
    int (*openAt)(int folderFd, const char* name, int flags, mode_t mode);
    ssize_t (*write)(int fd, const void* buffer, size_t count);
    ssize_t (*read)(int fd, void* buffer, size_t count);
    // Flushes a file's data to the drive (fdatasync; fsync where there is none).
    int (*syncData)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
    int (*unlink)(const char* path);
    // An advisory lock on an open file or folder (flock): LOCK_EX waits for it, LOCK_UN frees it.
    int (*lock)(int fd, int operation);
    // The mode and the owner of an open file (fchmod, fchown); -1 leaves an id as it is.
    int (*changeMode)(int fd, mode_t mode);
    int (*changeOwner)(int fd, uid_t owner, gid_t group);

    // The calls in use; tests replace entries and put back `system()` afterwards.
    static SystemCalls& current();
    static SystemCalls system();
};

} // namespace hobwright
