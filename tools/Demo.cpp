// Plays a short phrase through a module into a WAV file: demo <module> <file.wav>

#include "tools/Plugin.h"

#include <sndfile.hh>

#include <iostream>

namespace
{

constexpr int sampleRateHz = 44100;
constexpr int stepSamples = sampleRateHz / 7;
constexpr int numSteps = 48;

// Parameter indices, which have to agree with the module's own numbering.
constexpr int osc1Shape = 3, osc2Shape = 4, globalFilterType = 6, globalFilterCut = 7, globalFilterRes = 8,
              osc2FineTune = 19;
constexpr float saw = 0.51f, lowPass = 0.26f, sevenCentsUp = 0.5375f;

/** An arpeggio over four chords on two detuned saws and a sine, through a low-pass that slowly opens. */
void playPhrase(host::Plugin& plugin, SndfileHandle& file)
{
    constexpr int chords[][4]{{57, 64, 69, 72}, {53, 60, 65, 69}, {60, 64, 67, 72}, {55, 62, 67, 71}};
    // Rises from 0.02 at step 0 to about 0.265 at step 47. The cast keeps the division from being
    // done in integers.
    const auto cutoffAt = [](int step) { return 0.02f + 0.25f * static_cast<float>(step) / numSteps; };

    plugin.set(osc1Shape, saw);
    plugin.set(osc2Shape, saw);
    plugin.set(osc2FineTune, sevenCentsUp);
    plugin.set(globalFilterType, lowPass);
    plugin.set(globalFilterRes, 0.5f);
    plugin.set(globalFilterCut, cutoffAt(0));
    plugin.prepare(sampleRateHz, stepSamples);

    for (int step = 0; step < numSteps; ++step)
    {
        // The chord changes every 12 steps, and its four notes are played in turn: step 13 takes
        // note 1 of chord 1, which is 60.
        const int note = chords[step * 4 / numSteps][step % 4];
        plugin.set(globalFilterCut, cutoffAt(step));
        // The note ends at sample 4725 of 6300, a quarter of a step before the next one starts.
        const auto block =
            plugin.render(stepSamples, {host::noteOn(0, note), host::noteOff(stepSamples * 3 / 4, note)});

        for (std::size_t i = 0; i < stepSamples; ++i)
            if (file.writef(std::array{block[0][i], block[1][i]}.data(), 1) != 1)
                throw std::runtime_error(file.strError());
    }
}

} // namespace

int main(int argc, char** argv)
try
{
    if (argc != 3)
        throw std::runtime_error("usage: demo <module> <file.wav>");

    // Declared before the plug-in so that it is destroyed after it: closing the plug-in still runs
    // the module's code.
    const host::Module module(argv[1]);
    host::Plugin plugin(module.entry());
    SndfileHandle file(argv[2], SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, sampleRateHz);

    // SndfileHandle does not throw when it cannot open a file, so the error has to be asked for.
    if (file.error() != 0)
        throw std::runtime_error(file.strError());

    playPhrase(plugin, file);
    return 0;
}
catch (const std::exception& error)
{
    std::cerr << "demo: " << error.what() << '\n';
    return 1;
}
