// What the built module costs, as ratios to yardsticks that are measured in the same run.

#include "tests/support/Parameters.h"
#include "tests/support/Reference.h"
#include "tools/Plugin.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <list>
#include <map>

using namespace parameters;

namespace
{

constexpr int sampleRateHz = 44100;
constexpr int blockSamples = 512;
constexpr int numNotes = 16;

// Voices 0 to 15 get notes 48 to 93, three semitones apart, so no two share a note.
constexpr int noteNumber(int voice)
{
    return 48 + 3 * voice;
}

/** The module with all four filters on. */
struct Instrument : host::Plugin
{
    explicit Instrument(int notesDown) : Plugin(module().entry())
    {
        for (const auto& filter : filters)
            set(filter.type, lowPass);

        prepare(sampleRateHz, blockSamples);

        for (int voice = 0; voice < notesDown; ++voice)
            send(std::array{host::noteOn(0, noteNumber(voice))});
    }

    static const host::Module& module()
    {
        // A function-local static loads the module once, when the first Instrument is built. That
        // comes before the timed loops, so loading is not measured.
        static const host::Module loaded(MODULE_PATH);
        return loaded;
    }

    void measureBlocks(benchmark::State& state)
    {
        auto block = render(blockSamples);

        for (auto _ : state)
            process(block);
    }
};

void bareLoop(benchmark::State& state)
{
    reference::Synth synth;
    synth.filters.fill({.type = 1, .hz = sampleRateHz / 4.0, .q = 4});

    for (int voice = 0; voice < numNotes; ++voice)
        synth.notes.push_back({noteNumber(voice)});

    // The ratios mean something only if both sides do the same work, so the first block must equal
    // the module's first channel sample for sample. Any difference throws before a time is taken.
    if (synth.render(blockSamples) != Instrument(numNotes).render(blockSamples)[0])
        throw std::logic_error("the bare loop does not do the module's arithmetic");

    for (auto _ : state)
        benchmark::DoNotOptimize(synth.render(blockSamples).data());
}

void sixteenNotes(benchmark::State& state)
{
    Instrument(numNotes).measureBlocks(state);
}

void shapeChange(benchmark::State& state)
{
    Instrument plugin(numNotes);
    plugin.render(blockSamples);
    std::size_t turn = 0;

    // Only set() is timed, not the rendering of its effect. The turn is raised before use, so the
    // first pick is choices[1], and the remainder wraps round to choices[0].
    for (auto _ : state)
        plugin.set(shape[0], choices[++turn % choices.size()]);
}

void silence(benchmark::State& state)
{
    Instrument(0).measureBlocks(state);
}

void ringingOut(benchmark::State& state)
{
    // Controller 123 is MIDI's All Notes Off, placed here at sample 511, the last of the block.
    // The loop below then runs 10 * 44100 / 512 = 861 blocks in whole-number division, close to
    // ten seconds.
    constexpr host::MidiEvent allNotesOff{blockSamples - 1, 0xB0, 123, 0};
    Instrument plugin(numNotes);
    plugin.render(blockSamples, {allNotesOff});

    // Long enough for the filters' state to have sunk to where denormals would be.
    for (int block = 0; block < 10 * sampleRateHz / blockSamples; ++block)
        plugin.render(blockSamples);

    plugin.measureBlocks(state);
}

BENCHMARK(bareLoop);
BENCHMARK(sixteenNotes);
BENCHMARK(shapeChange);
BENCHMARK(silence);
BENCHMARK(ringingOut);

double megabytesPerFurtherInstance()
{
    constexpr int numFurther = 10;
    // Counts the heap bytes in use: uordblks for ordinary allocations, hblkhd for large ones that
    // were mapped separately.
    const auto bytesInUse = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd); };

    // Stays alive to the end, so what is set up along with a first instance is already in the
    // starting figure.
    const Instrument first(numNotes);
    const double before = bytesInUse();
    std::list<Instrument> further;

    // A list builds each instance in place and never moves it. Each renders a block, so that
    // memory taken at that point counts too.
    while (further.size() < numFurther)
        further.emplace_back(numNotes).render(blockSamples);

    return (bytesInUse() - before) / numFurther / 1e6;
}

struct RecordingReporter : benchmark::ConsoleReporter
{
    RecordingReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        // With repetitions, the median arrives after the single runs and overwrites them under the
        // same name.
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                nanoseconds[run.run_name.function_name] = run.GetAdjustedCPUTime();

        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> nanoseconds;
};

void show(const char* what, double figure, double target)
{
    std::printf("%-50s %7.3f   target %4.2f, %s\n", what, figure, target,
                figure <= target ? "met" : "MISSED");
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto& time = reporter.nanoseconds;

    std::printf("\n");
    show("16 notes, 4 filters, stereo / bare mono loop", time["sixteenNotes"] / time["bareLoop"], 1.25);
    // The bare loop's time covers 512 samples, so 64 of them cost an eighth. If it takes 80 us and
    // a shape change 5 us, the figure is 5 / 80 * 8 = 0.5.
    show("shape change / 64 samples of the bare loop",
         time["shapeChange"] / time["bareLoop"] * blockSamples / 64, 1);
    show("filters ringing out / silence", time["ringingOut"] / time["silence"], 1.5);
    show("megabytes for each further instance", megabytesPerFurtherInstance(), 1);
    // A block lasts 512 / 44100 s, about 11.6 ms. Rendered in 0.1 ms, that is 116 times real time.
    std::printf("16 notes render at %.0f times real time\n",
                1e9 * blockSamples / sampleRateHz / time["sixteenNotes"]);
}
