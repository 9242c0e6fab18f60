/*
 * Holds benchmark samples by figure name, each figure keeping its subjects in first-recorded order
 * with their samples. A subject is found by a linear search of its figure's list. median works on
 * its own copy, using a partial sort rather than a full one.
 */
#include "figures.h"

#include <algorithm>
#include <cmath>

namespace vellacor::bench {

void Figures::record(const std::string& figure, const std::string& subject, double value)
{
    auto& subjects = figures_[figure];
    auto it = std::find_if(subjects.begin(), subjects.end(), [&](const auto& s) { return s.first == subject; });
    // A new subject goes at the end, which keeps first-recorded order.
    if (it == subjects.end())
        it = subjects.insert(subjects.end(), {subject, {}});
    it->second.push_back(value);
}

std::vector<std::pair<std::string, std::vector<double>>> Figures::subjects(const std::string& figure) const
{
    const auto it = figures_.find(figure);
    // An unknown figure gives an empty list.
    return it == figures_.end() ? decltype(it->second){} : it->second;
}

const std::vector<double>* Figures::samples(const std::string& figure, const std::string& subject) const
{
    const auto it = figures_.find(figure);
    if (it == figures_.end())
        return nullptr;
    for (const auto& [name, values] : it->second) {
        if (name == subject)
            return &values;
    }
    return nullptr;
}

double median(std::vector<double> values)
{
    // NaN for no samples; any comparison with NaN is false.
    if (values.empty())
        return std::nan("");
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1)
        return *middle;
    // For an even count, nth_element leaves the lower half before middle, so their maximum is the
    // lower middle value: {4,1,3,2} gives (3+2)/2 = 2.5.
    return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

} // namespace vellacor::bench
