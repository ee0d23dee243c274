#pragma once

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <linux/securebits.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace pomvale {

/// Lets go, in this process and what it starts, of the powers by which root passes over file permissions, so that a
/// folder without write permission can't be written, as for any other user. Returns whether it could.
inline bool giveUpRootPowers() {
    if (geteuid() != 0) return true;
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct none[2]{};
    return prctl(PR_SET_SECUREBITS, SECBIT_NOROOT | SECBIT_NOROOT_LOCKED) == 0 &&
           syscall(SYS_capset, &header, none) == 0;
}

/// Runs `body` in a child process that file permissions bind. Its failures are printed as they come, and fail the test.
/// The test is skipped where root can't give up its powers.
inline void inChildBoundByPermissions(const std::function<void()>& body) {
    constexpr int kCannotBind = 126;
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        if (!giveUpRootPowers()) _exit(kCannotBind);
        body();
        std::fflush(stdout);
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotBind) GTEST_SKIP() << "root can't give up its powers here";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the child bound by permissions failed, status " << status;
}

}  // namespace pomvale
