// Timing helpers of the benchmark: medians of interleaved rounds, and each figure's
// medians over several runs.
#pragma once
#include <QElapsedTimer>
#include <QString>
#include <algorithm>
#include <functional>
#include <vector>

// One measure of one run: the medians of its rounds.
struct Sample {
    QString name;
    double program = 0;  // median, microseconds (KiB for memory)
    double baseline = 0; // the same for the baseline
    bool hasBaseline = true;
    QString unit = QStringLiteral("us");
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

inline Sample sampleOf(const QString &name, const std::vector<double> &program, const std::vector<double> &baseline)
{
    Sample s;
    s.name = name;
    s.program = median(program);
    s.baseline = median(baseline);
    s.hasBaseline = !baseline.empty();
    return s;
}

// Runs the program's path and its baseline in turn, `rounds` times each, so that
// both see the same machine; setup runs untimed before each timed call.
inline Sample compare(const QString &name, int rounds, const std::function<void()> &setup,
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
    return sampleOf(name, a, b);
}

// A figure over all runs: each run's medians, in run order.
struct Figure {
    QString name;
    QString unit;
    bool hasBaseline = true;
    std::vector<double> program, baseline;
};

// Adds one run's samples to the figures, matched by name.
inline void addRun(std::vector<Figure> &figures, const std::vector<Sample> &run)
{
    for (const Sample &s : run) {
        auto it = std::find_if(figures.begin(), figures.end(), [&s](const Figure &f) { return f.name == s.name; });
        if (it == figures.end())
            it = figures.insert(figures.end(), Figure{s.name, s.unit, s.hasBaseline, {}, {}});
        it->program.push_back(s.program);
        it->baseline.push_back(s.baseline);
    }
}
