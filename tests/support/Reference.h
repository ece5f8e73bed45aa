/*
 * Computes the expected sound one mono block at a time. For each oscillator, Synth::render adds up
 * the notes from a wave table, filters the sum and mixes it in, then runs the global filter over
 * the mix. Phases live in the notes and delays in the filters, so blocks continue one another as
 * long as those objects are kept. Tests may compare without tolerance, so the choice of float or
 * double and the order of operations are part of the result.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

/** The instrument's arithmetic as bare one-channel loops that share no code with it: what the tests
    expect to hear, and the yardstick of the benchmark.
*/
namespace reference
{

constexpr int n = 128000;

/** 0 sine, 1 triangle, 2 saw, 3 square. */
inline const std::vector<double>& table(int shape)
{
    static const auto tables = []
    {
        std::array<std::vector<double>, 4> t;

        for (int i = 0; i < n; ++i)
        {
            // A quarter cycle ahead, so that the triangle starts at 0 and rises: entry 0 has j =
            // 32000, and 2 * 32000 / 64000 - 1 = 0.
            const int j = (i + n / 4) % n;
            t[0].push_back(std::sin(2 * std::numbers::pi * i / n));
            t[1].push_back(2.0 * (j < n / 2 ? j : n - 1 - j) / (n / 2) - 1);
            t[2].push_back(2.0 * ((i + n / 2) % n) / n - 1);
            // Entry 64000 is still high, which makes the high part two entries longer than the low
            // one.
            t[3].push_back(i <= n / 2 ? 0.9900000095367432 : -0.9900000095367432);
        }

        return t;
    }();

    return tables[static_cast<std::size_t>(shape)];
}

struct Note
{
    int number;
    int velocity = 127;
    int wheel = 8192;
    std::array<float, 3> phases{};
};

struct Filter
{
    int type = 0; // 0 none, 1 low-pass, 2 high-pass, 3 band-pass
    double hz = 0, q = 0;
    double targetHz = 0, targetQ = 0;
    int remaining = 0;
    double s1 = 0, s2 = 0;

    void glideTo(double newHz, double newQ)
    {
        targetHz = newHz;
        targetQ = newQ;
        remaining = 4096;
    }

    void process(std::vector<float>& samples, double rate)
    {
        const int size = static_cast<int>(samples.size());
        const int gliding = std::min(size, remaining);

        if (gliding > 0)
        {
            // Dividing the distance left by the samples left keeps the slope across blocks: 1000
            // to 2000 Hz moves by 1000 / 4096 a sample, however the blocks fall.
            const double hzStep = (targetHz - hz) / remaining, qStep = (targetQ - q) / remaining;

            for (int i = 0; i < gliding; ++i)
            {
                hz += hzStep;
                q += qStep;
                run(samples.data() + i, 1, rate);
            }

            // Lands exactly on the target, without the rounding gathered over 4096 additions.
            if ((remaining -= gliding) == 0)
                hz = targetHz, q = targetQ;
        }

        if (type != 0)
            run(samples.data() + gliding, size - gliding, rate);
    }

    // The type must be 1 to 3, as it picks the row of b, and q must not be 0. A count of 0 leaves
    // the state as it was.
    void run(float* samples, int count, double rate)
    {
        // The cutoff is held just below half the rate, at 22027.95 Hz for a rate of 44100.
        const double w0 = std::min(hz, 0.4995 * rate) * 6.283185307179586 / rate;
        const double cs = std::cos(w0), alpha = std::sin(w0) / (2 * q), a0 = 1 + alpha;
        const double b[][3]{{(1 - cs) / 2, 1 - cs, (1 - cs) / 2},
                            {(1 + cs) / 2, -(1 + cs), (1 + cs) / 2},
                            {q * alpha, 0, -q * alpha}};
        const double b0 = b[type - 1][0] / a0, b1 = b[type - 1][1] / a0, b2 = b[type - 1][2] / a0;
        const double a1 = -2 * cs / a0, a2 = (1 - alpha) / a0;
        double z1 = s1, z2 = s2;

        for (int i = 0; i < count; ++i)
        {
            const double w = samples[i] - a1 * z1 - a2 * z2;
            samples[i] = static_cast<float>(b0 * w + b1 * z1 + b2 * z2);
            z2 = z1;
            z1 = w;
        }

        s1 = z1;
        s2 = z2;
    }
};

struct Synth
{
    double rate = 44100;
    std::array<int, 3> shapes{}, semitones{0, 12, 24}, cents{};
    std::array<Filter, 4> filters{}; // the oscillators', then the global one
    std::vector<Note> notes{};
    std::vector<float> oscillator{}, mix{};

    // The returned samples are overwritten by the next call, so a caller that needs them longer
    // must copy them.
    const std::vector<float>& render(int numSamples)
    {
        mix.assign(static_cast<std::size_t>(numSamples), 0);

        for (std::size_t osc = 0; osc < 3; ++osc)
        {
            oscillator.assign(mix.size(), 0);

            for (auto& note : notes)
                play(note, osc);

            filters[osc].process(oscillator, rate);

            for (std::size_t i = 0; i < mix.size(); ++i)
                mix[i] += 0.75f * oscillator[i];
        }

        filters[3].process(mix, rate);
        return mix;
    }

    void play(Note& note, std::size_t osc)
    {
        const double level = static_cast<float>(note.velocity) * (1.0f / 127) * 0.15;
        const double hz = 440 * std::pow(2.0, (note.number + semitones[osc] - 81) / 12.0);
        // The wheel scales the pitch from 0.5 at 0 to 1.5 at 16383. Its middle, 8192, gives
        // 1.00003.
        const double step =
            n * ((note.wheel / 16383.0 + 0.5) * hz * std::pow(2.0, cents[osc] / 1200.0)) / rate;
        const double* const wave = table(shapes[osc]).data();
        float phase = note.phases[osc];

        for (float& sample : oscillator)
        {
            sample += static_cast<float>(level * wave[static_cast<int>(phase)]);
            phase = static_cast<float>(phase + step);

            // A step can pass several cycles, so a single subtraction could leave the next index
            // beyond the table.
            while (phase >= n)
                phase -= n;
        }

        note.phases[osc] = phase;
    }
};

} // namespace reference
