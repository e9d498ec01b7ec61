/*
 * Swaps the table of system calls for wrappers that count each call by name and, where a rule
 * matches the name and number, run an action or fail the call with a chosen errno. The wrappers
 * capture nothing, so counts and rules lie in one static state behind a mutex, shared by all
 * SystemCallFaults objects. The constructor empties that state, so rules are added after it.
 */
#include "support/system_call_faults.h"

#include "services/system_calls.h"

#include <cerrno>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <vector>

namespace hobwright::testing {

namespace {

// Occurrences count from 1, and error 0 means the call goes through. A rule with call "write",
// occurrence 2 and error ENOSPC fails the second write only; the first and third reach the system.
struct Rule {
    std::string call;
    int occurrence = 0;
    int error = 0;
    std::function<void()> action;
};

struct State {
    std::mutex mutex;
    std::map<std::string, int> counts;
    std::vector<Rule> rules;
};

State& state() {
    static State instance;
    return instance;
}

// Set while an action runs, so that its own calls pass straight through instead of being counted
// or matching a rule. It is per thread: calls made meanwhile on other threads still count.
thread_local bool inAction = false;

// Counts the call and runs what is due for it; true when it is to fail (errno set).
bool intercept(const std::string& call) {
    if (inAction) {
        return false;
    }
    std::function<void()> action;
    int error = 0;
    {
        // Held only for the count and the lookup. The action runs after the release, because the
        // wrapped calls of other threads, fail() and count() need this mutex too, and std::mutex
        // cannot be locked twice by one thread.
        const std::lock_guard<std::mutex> guard(state().mutex);
        const int number = ++state().counts[call];
        // The loop does not stop at a match: of several rules for the same call and number, the
        // one added last decides both action and error.
        for (const Rule& rule : state().rules) {
            if (rule.call == call && rule.occurrence == number) {
                action = rule.action;
                error = rule.error;
            }
        }
    }
    if (action) {
        inAction = true;
        action();
        inAction = false;
    }
    if (error != 0) {
        // Set after the action, whose own calls may change errno.
        errno = error;
        return true;
    }
    return false;
}

bool isFolder(int fd) {
    // A descriptor that fstat cannot read counts as no folder, so its sync is named "syncData".
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
}

SystemCalls interceptingCalls() {
    SystemCalls calls = SystemCalls::system();
    calls.open = [](const char* path, int flags, mode_t mode) {
        return intercept("open") ? -1 : SystemCalls::system().open(path, flags, mode);
    };
    calls.openAt = [](int folderFd, const char* name, int flags, mode_t mode) {
        return intercept("openAt") ? -1 : SystemCalls::system().openAt(folderFd, name, flags, mode);
    };
    calls.write = [](int fd, const void* buffer, size_t count) -> ssize_t {
        return intercept("write") ? -1 : SystemCalls::system().write(fd, buffer, count);
    };
    calls.read = [](int fd, void* buffer, size_t count) -> ssize_t {
        return intercept("read") ? -1 : SystemCalls::system().read(fd, buffer, count);
    };
    calls.syncData = [](int fd) {
        return intercept(isFolder(fd) ? "syncFolder" : "syncData")
                   ? -1
                   : SystemCalls::system().syncData(fd);
    };
    calls.close = [](int fd) {
        // Closes for real before a failure is reported, so a simulated error leaves no descriptor
        // open. An action due here runs after the closing.
        const int result = SystemCalls::system().close(fd);
        return intercept("close") ? -1 : result;
    };
    calls.rename = [](const char* from, const char* to) {
        return intercept("rename") ? -1 : SystemCalls::system().rename(from, to);
    };
    calls.unlink = [](const char* path) {
        return intercept("unlink") ? -1 : SystemCalls::system().unlink(path);
    };
    calls.lock = [](int fd, int operation) {
        // Tests the bit, so LOCK_UN combined with LOCK_NB is an "unlock" too.
        return intercept((operation & LOCK_UN) != 0 ? "unlock" : "lock")
                   ? -1
                   : SystemCalls::system().lock(fd, operation);
    };
    calls.changeMode = [](int fd, mode_t mode) {
        return intercept("changeMode") ? -1 : SystemCalls::system().changeMode(fd, mode);
    };
    calls.changeOwner = [](int fd, uid_t owner, gid_t group) {
        return intercept("changeOwner") ? -1 : SystemCalls::system().changeOwner(fd, owner, group);
    };
    return calls;
}

} // namespace

SystemCallFaults::SystemCallFaults() {
    {
        const std::lock_guard<std::mutex> guard(state().mutex);
        state().counts.clear();
        state().rules.clear();
    }
    SystemCalls::current() = interceptingCalls();
}

SystemCallFaults::~SystemCallFaults() {
    SystemCalls::current() = SystemCalls::system();
    const std::lock_guard<std::mutex> guard(state().mutex);
    state().rules.clear();
}

void SystemCallFaults::fail(const std::string& call, int occurrence, int error) {
    const std::lock_guard<std::mutex> guard(state().mutex);
    state().rules.push_back({call, occurrence, error, {}});
}

void SystemCallFaults::runBefore(const std::string& call, int occurrence,
                                 std::function<void()> action) {
    const std::lock_guard<std::mutex> guard(state().mutex);
    state().rules.push_back({call, occurrence, 0, std::move(action)});
}

int SystemCallFaults::count(const std::string& call) const {
    const std::lock_guard<std::mutex> guard(state().mutex);
    const auto found = state().counts.find(call);
    return found == state().counts.end() ? 0 : found->second;
}

} // namespace hobwright::testing
