/*
 * Takes timings, memory and processor figures of the calling process, and picks percentiles from
 * samples. A measurement can also run in a forked child, which sends its doubles back through a
 * pipe.
 */
#include "measures.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace pomvale::bench {
namespace {

double statusFigure(std::string_view name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The number is in kB and stod stops before the unit, so "2048 kB" gives 2.
        if (line.starts_with(name)) return std::stod(line.substr(name.size())) / 1024;
    }
    return 0;
}

}  // namespace

double millisecondsOf(const std::function<void()>& work) {
    const Stopwatch watch;
    work();
    return watch.milliseconds();
}

double percentile(std::vector<double> samples, double percent) {
    std::ranges::sort(samples);
    // The rank is rounded down, without interpolation: 10 samples at 95 percent give 8.55, so
    // index 8.
    return samples.at(std::size_t(double(samples.size() - 1) * percent / 100));
}

double residentMemory() { return statusFigure("VmRSS:"); }

double peakMemory() { return statusFigure("VmHWM:"); }

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

std::vector<double> inOwnProcess(const std::function<std::vector<double>()>& measure) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot open a pipe");
    // Output still buffered here would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const std::vector<double> figures = measure();
        std::fflush(nullptr);
        _exit(write(ends[1], figures.data(), figures.size() * sizeof(double)) < 0);
    }
    // Until the parent's own writing end is closed, the reads below would never meet the end of
    // the pipe.
    close(ends[1]);

    std::vector<double> figures;
    // Read before waiting, since a child that fills the pipe blocks until it is drained.
    for (double figure = 0; read(ends[0], &figure, sizeof figure) == sizeof figure;) figures.push_back(figure);
    close(ends[0]);
    int status = 0;
    if (waitpid(child, &status, 0) < 0 || status != 0) throw std::runtime_error("a measurement failed");
    return figures;
}

}  // namespace pomvale::bench
