#pragma once

// What every benchmark here needs: a median of repeated runs and the time of one run in ms.

#include <QElapsedTimer>
#include <algorithm>
#include <functional>
#include <vector>

inline double mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

inline double chronometrer(const std::function<void()> &f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}
