#pragma once

#include <functional>
#include <string>

namespace hobwright::testing {

// Puts its own table in SystemCalls while it lives, and the system's back afterwards. The n-th
// call of one system call from now on fails with an error, as a failing drive makes it fail, or
// first runs an action, as another copy of the application would act in between. The calls are
// named as in SystemCalls; syncData on a folder is named "syncFolder" and lock with LOCK_UN
// "unlock", each counted apart.
// Whatever an action does itself goes to the system uncounted.
class SystemCallFaults {
public:
    SystemCallFaults();
    ~SystemCallFaults();
    SystemCallFaults(const SystemCallFaults&) = delete;
    SystemCallFaults& operator=(const SystemCallFaults&) = delete;

    void fail(const std::string& call, int occurrence, int error);
    void runBefore(const std::string& call, int occurrence, std::function<void()> action);
    // How many times `call` was made so far.
    int count(const std::string& call) const;
};

} // namespace hobwright::testing
