/*
 * Reads the thread's processor clock and the memory figures that Linux keeps in /proc/self/status,
 * and sums up repeated samples.
 */
#include "dev/bench/Meters.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <numeric>
#include <stdexcept>
#include <string>

namespace kestrun {
namespace {

double StatusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        // The file is read word by word until the field's name, colon included, is followed by a
        // number. It is in kilobytes, so 2048 gives 2.
        if (double kilobytes = 0; word == field && status >> kilobytes)
            return kilobytes / 1024;
    }
    throw std::runtime_error("the process's status has no " + field);
}

} // namespace

double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}

double PeakResidentMegabytes() {
    return StatusMegabytes("VmHWM:");
}

double Samples::Mean() const {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double Samples::Percentile(double share) const {
    std::vector<double> sorted = values;
    std::ranges::sort(sorted);
    // Takes the nearest rank: for a share of 0.99 and 200 samples that is the 198th, at index 197.
    // A share of 1 gives the highest. With no samples or a share of 0 the index wraps round and
    // at() throws.
    return sorted.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size()))) - 1);
}

} // namespace kestrun
