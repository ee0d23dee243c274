#pragma once

#include <chrono>
#include <functional>
#include <vector>

namespace pomvale::bench {

class Stopwatch {
public:
    double milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - start_).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_ = Clock::now();
};

double millisecondsOf(const std::function<void()>& work);
double percentile(std::vector<double> samples, double percent);

// Of this process, in MiB.
double residentMemory();
double peakMemory();
/// The processor time of all of this process's threads, in seconds.
double processorSeconds();

/// Runs `measure` in a new process, so that it starts with nothing loaded, and returns its figures.
std::vector<double> inOwnProcess(const std::function<std::vector<double>()>& measure);

}  // namespace pomvale::bench
