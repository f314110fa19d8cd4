// Timing helpers of the benchmark: medians of interleaved runs.
#pragma once
#include <QElapsedTimer>
#include <QString>
#include <algorithm>
#include <functional>
#include <vector>

struct Row {
    QString name;
    double program = 0;  // median, microseconds (KiB for memory)
    double baseline = 0; // the same for the baseline
    QString unit = QStringLiteral("us");
    bool hasBaseline = true;
};

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

inline double timeOnce(const std::function<void()> &f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1000.0;
}

// Runs the program's path and its baseline in turn, `rounds` times each, so that
// both see the same machine; setup runs untimed before each timed call.
inline Row compare(const QString &name, int rounds, const std::function<void()> &setup,
                   const std::function<void()> &program, const std::function<void()> &baseline)
{
    std::vector<double> a, b;
    for (int i = 0; i < rounds; ++i) {
        if (setup)
            setup();
        a.push_back(timeOnce(program));
        if (baseline) {
            if (setup)
                setup();
            b.push_back(timeOnce(baseline));
        }
    }
    Row r;
    r.name = name;
    r.program = median(a);
    r.baseline = median(b);
    r.hasBaseline = bool(baseline);
    return r;
}
