#pragma once

#include <vector>

namespace kestrun {

/// The processor time that this thread has used, in milliseconds. Unlike the wall's clock it stands still while another
/// program has the core.
double ThreadMilliseconds();

template <class Work>
double MillisecondsFor(Work work) {
    const double start = ThreadMilliseconds();
    work();
    return ThreadMilliseconds() - start;
}

/// The process's resident memory, now and at its highest so far.
double ResidentMegabytes();
double PeakResidentMegabytes();

/// Repeated measurements of one thing. The summaries need at least one.
class Samples {
public:
    void Add(double value) { values.push_back(value); }
    double Mean() const;
    /// The least value that this share of the samples does not exceed.
    double Percentile(double share) const;
    double Highest() const { return Percentile(1); }

private:
    std::vector<double> values;
};

} // namespace kestrun
