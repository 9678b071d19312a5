/*
 * Draws numbers, yes-or-no choices and list items from one seeded engine, so each draw shifts
 * those after it, and a run repeats only with the same seed and the same order of calls.
 */
#pragma once

#include <QtGlobal>

#include <random>

namespace pelorin {

/// A seeded source of choices.
class Dice
{
public:
    explicit Dice(quint32 seed)
        : engine_(seed)
    {}

    /// In [low, high].
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
    double real(double low, double high)
    {
        return std::uniform_real_distribution<double>(low, high)(engine_);
    }
    bool chance(double probability) { return std::bernoulli_distribution(probability)(engine_); }
    template <typename List>
    const auto &pick(const List &list)
    {
        // The list must not be empty, as between needs low to be no greater than high.
        return list[between(0, int(std::size(list)) - 1)];
    }

private:
    std::mt19937 engine_;
};

} // namespace pelorin
