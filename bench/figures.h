#pragma once

#include <map>
#include <string>
#include <vector>

namespace vellacor::bench {

// The samples the benchmarks take, by figure ("open", "recompute", …) and
// subject (a page's window name, "program", "bare window"), for the summary
// printed after the run. Repeated runs of a benchmark add to its samples.
class Figures {
public:
    void record(const std::string& figure, const std::string& subject, double value);
    // Subject → samples, in the order subjects were first recorded.
    std::vector<std::pair<std::string, std::vector<double>>> subjects(const std::string& figure) const;
    const std::vector<double>* samples(const std::string& figure, const std::string& subject) const;

private:
    std::map<std::string, std::vector<std::pair<std::string, std::vector<double>>>> figures_;
};

double median(std::vector<double> values);

} // namespace vellacor::bench
