/*
 * Asks a loaded instrument what a host asks when it gets to know a plug-in: the fields of its
 * effect structure, fixed numbers, names, abilities and pins. Apart from the structure, the
 * questions go through the plug-in's dispatcher, and several are put with an index out of range as
 * well, which has to get a defined answer. textOf and expectPins hold the checks that several
 * questions share.
 */
#include "tests/support/PluginTest.h"

using namespace Vst2;

namespace
{

/** Also checks that the plug-in ends the text, and keeps within the buffer that it is promised. */
std::string textOf(Instrument& plugin, int opcode, int index, std::size_t bufferBytes)
{
    // The # filler shows what was written. A byte changed at or after bufferBytes fails the check,
    // and a missing terminator leaves # in the returned text.
    std::string buffer(128, '#');
    plugin.dispatch(opcode, index, 0, buffer.data());
    EXPECT_EQ(buffer.find_first_not_of('#', bufferBytes), std::string::npos);
    return buffer.c_str();
}

void expectPins(Instrument& plugin, int flags, int arrangementType)
{
    for (const int opcode : {effGetInputProperties, effGetOutputProperties})
    {
        VstPinProperties pin{};

        // Both pins must answer in mono too, as the last test calls this after an arrangement of
        // one channel.
        for (const int index : {0, 1})
        {
            ASSERT_EQ(plugin.dispatch(opcode, index, 0, &pin), 1);
            EXPECT_EQ(pin.label, std::to_string(index + 1));
            EXPECT_EQ(pin.shortLabel, std::to_string(index + 1));
            EXPECT_EQ(pin.flags, flags);
            EXPECT_EQ(pin.arrangementType, arrangementType);
        }

        EXPECT_EQ(plugin.dispatch(opcode, 2, 0, &pin), 0);
    }
}

} // namespace

TEST(Entry, BothNamesGiveTheSameInstrument)
{
    for (const char* name : {"VSTPluginMain", "main"})
    {
        const host::Plugin plugin(builtModule().entry(name));
        const auto& effect = *plugin.effect;
        EXPECT_EQ(effect.magic, 0x56737450);
        EXPECT_EQ(effect.uniqueID, 0x506c7567);
        EXPECT_EQ(effect.version, 0x10000);
        EXPECT_EQ(effect.flags,
                  effFlagsHasEditor | effFlagsCanReplacing | effFlagsProgramChunks | effFlagsIsSynth);
        EXPECT_EQ(effect.numInputs, 2);
        EXPECT_EQ(effect.numOutputs, 2);
        EXPECT_EQ(effect.numParams, 21);
        EXPECT_EQ(effect.numPrograms, 0);
        EXPECT_EQ(effect.initialDelay, 0);
    }
}

TEST(Entry, GivesNothingToAHostWithoutAVersion)
{
    // This host callback answers 0 to everything, the question for its version included.
    EXPECT_EQ(builtModule().entry()([](auto...) -> intptr_t { return 0; }), nullptr);
}

TEST(Identity, Numbers)
{
    const std::pair<int, intptr_t> answers[]{{effGetVendorVersion, 0x10000},
                                             {effGetVstVersion, 2400},
                                             {effGetPlugCategory, 2},
                                             {effGetNumMidiInputChannels, 0},
                                             {effGetNumMidiOutputChannels, 0},
                                             {effGetTailSize, 0},
                                             {effGetSpeakerArrangement, 0},
                                             {effGetProgramNameIndexed, 0},
                                             {effSetProgram, 0},
                                             {effGetProgram, 0},
                                             {effCanBeAutomated, 1},
                                             {effSetBypass, 0}};
    Instrument plugin;

    // 21 is one past the last parameter; the answers must not depend on the index, not even for
    // effCanBeAutomated.
    for (const auto& [opcode, answer] : answers)
        for (const int index : {0, 21})
            EXPECT_EQ(plugin.dispatch(opcode, index, 1), answer) << "opcode " << opcode;
}

TEST(Identity, Texts)
{
    Instrument plugin;
    EXPECT_EQ(textOf(plugin, effGetEffectName, 0, 64), "Mivane Vimble I");
    EXPECT_EQ(textOf(plugin, effGetProductString, 0, 64), "Mivane Vimble I");
    EXPECT_EQ(textOf(plugin, effGetVendorString, 0, 64), "Dunvarra");
    EXPECT_EQ(textOf(plugin, effGetProgramName, 0, 24), "");

    std::string names;

    // Starts one before the first index and ends one past the last. Both give empty names, which
    // make the single bar at the start of the expected text and the second bar at its end.
    for (int index = -1; index <= parameters::count; ++index)
    {
        names += textOf(plugin, effGetParamName, index, 16) + '|';
        EXPECT_EQ(textOf(plugin, effGetParamDisplay, index, 24), "");
        EXPECT_EQ(textOf(plugin, effGetParamLabel, index, 8), "");
    }

    // A name has 15 characters and a terminator in its 16 bytes, so one letter is left after
    // "Global Filter " and three after "Osc1 Filter ".
    EXPECT_EQ(names, "|Osc1 Detune|Osc2 Detune|Osc3 Detune|Osc1 Shape|Osc2 Shape|Osc3 Shape"
                     "|Global Filter T|Global Filter C|Global Filter R"
                     "|Osc1 Filter Typ|Osc1 Filter Cut|Osc1 Filter Res"
                     "|Osc2 Filter Typ|Osc2 Filter Cut|Osc2 Filter Res"
                     "|Osc3 Filter Typ|Osc3 Filter Cut|Osc3 Filter Res"
                     "|Osc1 Fine Tune|Osc2 Fine Tune|Osc3 Fine Tune||");
}

TEST(Identity, Abilities)
{
    // 1 stands for yes, -1 for no and 0 for not known, which is also the answer to an empty text.
    const std::pair<int, std::vector<std::string>> answers[]{
        {1,
         {"receiveVstEvents", "receiveVstMidiEvent", "receiveVstMidiEvents", "receiveVstTimeInfo",
          "conformsToWindowRules"}},
        {-1, {"sendVstEvents", "sendVstMidiEvent", "sendVstMidiEvents", "openCloseAnyThread"}},
        {0, {"bypass", "supportsViewDpiScaling", "hasCockosExtensions", ""}}};
    Instrument plugin;

    for (const auto& [answer, texts] : answers)
        for (auto text : texts)
            EXPECT_EQ(plugin.dispatch(effCanDo, 0, 0, text.data()), answer) << text;
}

TEST(Identity, PinsFollowTheAcceptedSpeakerArrangement)
{
    Instrument plugin;

    // Unequal counts, no channels and three channels are refused, and the pins below must look as
    // if nobody had asked.
    for (const auto& [inputs, outputs] : {std::pair{2, 1}, {1, 2}, {0, 2}, {0, 0}, {3, 3}})
        EXPECT_FALSE(plugin.arrangeSpeakers(inputs, outputs));

    expectPins(plugin, kVstPinIsActive | kVstPinIsStereo, 0);

    // Once an arrangement is accepted, the pins name its speaker layout in place of the plain
    // active and stereo flags.
    ASSERT_TRUE(plugin.arrangeSpeakers(1, 1));
    expectPins(plugin, kVstPinUseSpeaker, kSpeakerArrMono);

    ASSERT_TRUE(plugin.arrangeSpeakers(2, 2));
    expectPins(plugin, kVstPinUseSpeaker, kSpeakerArrStereo);
}
