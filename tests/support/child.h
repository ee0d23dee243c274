#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>

namespace pomvale {

/// The status with which a child that can't be made as its test needs ends.
inline constexpr int kChildSkipped = 77;

/// Runs `body` in a child process, once `prepare` has made it as the test needs, and returns the child's status: 0
/// where its own checks passed, and kChildSkipped where `prepare` could not make it so. A failure of the test's before
/// the fork is not the child's.
inline int statusOfChild(const std::function<bool()>& prepare, const std::function<void()>& body) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        if (!prepare()) _exit(kChildSkipped);
        const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
        const int before = result.total_part_count();
        body();
        std::fflush(stdout);
        for (int part = before; part < result.total_part_count(); ++part)
            if (result.GetTestPartResult(part).failed()) _exit(1);
        _exit(0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

}  // namespace pomvale
