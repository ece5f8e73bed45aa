/*
 * Plays MIDI events through the built plug-in and judges it by the samples that come out. Pitch,
 * shape and timing are compared with reference::Synth, which must get the same notes and render
 * the same lengths, since both sides carry phases from block to block. For voice stealing and
 * pedals, the last sample of a short block tells which notes still sound.
 */
#include "tests/support/PluginTest.h"
#include "tests/support/Reference.h"

using namespace parameters;

namespace
{

constexpr int sustain = 64, sostenuto = 66, allSoundOff = 120, allNotesOff = 123;

constexpr host::MidiEvent controller(int number, int value)
{
    return {0, 0xB0, number, value};
}

/** A low square stays high for hundreds of samples, so its level is the sum of the velocities sounding. */
long velocitiesSoundingAfter(const std::vector<host::MidiEvent>& events)
{
    Instrument plugin;

    // Even note 30, raised two octaves by the third oscillator's default tuning, is only 92.5 Hz,
    // so its square stays high for 238 samples, well past the 64 rendered.
    for (const int index : shape)
        plugin.set(index, square);

    plugin.prepare(44100, 64);
    // Undoes the gain of three oscillators mixed at 0.75, the voice level of 0.15 and the square's
    // height of 0.99, so that a velocity of 100 comes back as 100.
    return std::lround(plugin.render(64, events)[0].back() / (3 * 0.75 * 0.15 * 0.99) * 127);
}

} // namespace

TEST(Voice, PlaysKnownSamples)
{
    Instrument plugin;

    for (const std::size_t osc : {0u, 1u, 2u})
    {
        plugin.set(shape[osc], saw);
        plugin.set(detune[osc], 0.5f);
    }

    // On a saw a sample tells which entry was read. Note 81 is 440 Hz: 1277.136 entries a sample.
    plugin.prepare(44100, 128);
    const auto samples = plugin.render(128, {noteOn(0, 81)})[0];

    // A saw entry i holds i / 64000 in the first half of the table and (i - 128000) / 64000 in the
    // second. At sample 101 the phase has passed 128000 and wrapped to 990.
    for (const auto& [i, entry] :
         {std::pair{0u, 0}, {1, 1277}, {3, 3831}, {100, 127713 - 128000}, {101, 990}})
        EXPECT_NEAR(samples[i] / (3 * 0.75 * 0.15) * 64000, entry, 0.01) << "sample " << i;
}

TEST(Voice, TakesEveryShapeAndTuningInMidNote)
{
    struct Case
    {
        float shapeValue, detuneValue, fineValue;
        int shape, semitones, cents;
    };
    // Semitones are 48 * (value - 0.5) and cents 200 * (value - 0.5), rounded down: 0.3 gives -9.6
    // and so -10, and 0.99999994 gives 23. Tuning goes on beyond 0 to 1, while a shape stays
    // within the four.
    const Case cases[]{{0.26f, 0.3f, 0.525f, 1, -10, 4},    {0.75f, 1.5f, 1.5f, 2, 48, 200},
                       {0.76f, -0.5f, -0.5f, 3, -48, -200}, {0.25f, 0.99999994f, 1.0f, 0, 23, 100},
                       {0.5f, 1.0f, 0.0f, 1, 24, -100},     {2.0f, 0.0f, 0.5f, 3, -24, 0},
                       {-1.0f, 0.5f, 0.75f, 0, 0, 50}};

    // The top note goes far beyond the sample rate, where one step passes several cycles.
    Instrument plugin;
    reference::Synth expected{.rate = 48000, .notes = {{40, 127}, {69, 64}, {127, 1}}};
    plugin.prepare(48000, 1500);
    ASSERT_TRUE(sameSamples(plugin.render(1500, {noteOn(0, 40), noteOn(0, 69, 64), noteOn(0, 127, 1)})[0],
                            expected.render(1500)));

    for (const auto& c : cases)
    {
        // One oscillator changes at a time under held notes, so each block also shows that phases
        // were kept and the other oscillators left alone.
        for (const std::size_t osc : {0u, 1u, 2u})
        {
            plugin.set(shape[osc], c.shapeValue);
            plugin.set(detune[osc], c.detuneValue);
            plugin.set(fineTune[osc], c.fineValue);
            expected.shapes[osc] = c.shape;
            expected.semitones[osc] = c.semitones;
            expected.cents[osc] = c.cents;

            const auto block = plugin.render(1500);
            ASSERT_TRUE(sameSamples(block[0], expected.render(1500))) << c.semitones << " semitones";
            ASSERT_TRUE(sameSamples(block[1], block[0]));
        }
    }
}

TEST(Voice, TakesEveryEventAtItsOwnSample)
{
    Instrument plugin;
    plugin.prepare(44100, 64);
    const auto actual = plugin.render(64, {noteOn(3, 90),
                                           {9, 0xE0, 127, 127},
                                           noteOn(10, 70),
                                           {20, 0xE0, 0, 0},
                                           noteOff(31, 90),
                                           noteOn(33, 70, 50),
                                           noteOn(63, 70, 0)});

    reference::Synth synth;
    host::Samples expected;
    // Builds the expected block in stretches: the notes given sound up to, but not including, this
    // sample. Notes copied from synth.notes bring along the phases they had reached.
    const auto playUntil = [&](int sample, std::vector<reference::Note> notes)
    {
        synth.notes = std::move(notes);
        std::ranges::copy(synth.render(sample - static_cast<int>(expected.size())),
                          std::back_inserter(expected));
    };
    const auto bent = [&](std::size_t voice, int wheel)
    {
        synth.notes[voice].wheel = wheel;
        return synth.notes[voice];
    };

    playUntil(3, {});
    playUntil(9, {{90}});
    playUntil(10, {bent(0, 16383)});
    playUntil(20, {synth.notes[0], {70, 127, 16383}});
    playUntil(31, {bent(0, 0), bent(1, 0)});
    playUntil(33, {synth.notes[1]});
    // Striking the key again replaces its voice and starts over at phase 0. The note-on with
    // velocity 0 at sample 63 then acts as a note-off.
    playUntil(63, {{70, 50, 0}});
    playUntil(64, {});
    EXPECT_TRUE(sameSamples(actual[0], expected));
}

TEST(Voice, TakesAnEarlyEventAtTheFirstSampleAndLeavesTheHostsOwnAlone)
{
    Instrument plugin;
    plugin.prepare(44100, 64);

    Vst2::VstMidiEvent early{Vst2::kVstMidiType, sizeof early, -5, 0, 0, 0, {'\x90', 60, 127}, 0, 0, {}};
    Vst2::VstEvents list{1, 0, {reinterpret_cast<Vst2::VstEvent*>(&early)}};
    plugin.dispatch(Vst2::effProcessEvents, 0, 0, &list);

    EXPECT_TRUE(sameSamples(plugin.render(64)[0], reference::Synth{.notes = {{60}}}.render(64)));
    EXPECT_EQ(early.deltaFrames, -5);
}

TEST(Voice, TheLongestPlayingIsStolenEvenWhenLowestOrHighest)
{
    std::vector events{noteOn(0, 0, 100), noteOn(0, 30, 50)};

    // This fills 16 voices, with note 0 the oldest and note 30 the next, by their order in the
    // list. A 17th note then takes the place of note 0, and an 18th that of note 30.
    for (int note = 1; note <= 14; ++note)
        events.push_back(noteOn(0, note, 1));

    EXPECT_EQ(velocitiesSoundingAfter(events), 100 + 50 + 14);
    events.push_back(noteOn(0, 15, 1));
    EXPECT_EQ(velocitiesSoundingAfter(events), 50 + 15);
    events.push_back(noteOn(0, 16, 1));
    EXPECT_EQ(velocitiesSoundingAfter(events), 16);
}

TEST(Voice, EndsWhenKeysAndPedalsLetGo)
{
    const auto on = noteOn(0, 10, 100), off = noteOff(0, 10);
    const auto down = [](int pedal) { return controller(pedal, 127); };
    const auto up = [](int pedal) { return controller(pedal, 0); };
    // Sostenuto holds just the keys that are down when it is pressed, so note 11 ends while note
    // 10 sounds on. A key still down outlasts the pedal. Channels are kept apart: a note-off on
    // the first leaves the second's note 10, with its velocity of 7.
    const std::pair<std::vector<host::MidiEvent>, long> cases[]{
        {{on, off}, 0},
        {{on, noteOff(-1, 10)}, 0},
        {{noteOff(-1, 10), noteOn(INT32_MIN, 10, 100)}, 100}, // in the host's order, however early
        {{on, {0, 0x91, 10, 7}, off}, 7},
        {{on, down(sustain), off}, 100},
        {{on, down(sustain), off, up(sustain)}, 0},
        {{on, down(sostenuto), noteOn(0, 11, 7), off, noteOff(0, 11)}, 100},
        {{on, down(sostenuto), off, up(sostenuto)}, 0},
        {{on, down(sostenuto), up(sostenuto)}, 100},
        {{on, down(sostenuto), down(sustain), off, up(sostenuto)}, 100},
        {{on, controller(allNotesOff, 0)}, 0},
        {{on, controller(allSoundOff, 0)}, 0}};

    for (const auto& row : cases)
        EXPECT_EQ(velocitiesSoundingAfter(row.first), row.second) << "row " << &row - cases;
}
