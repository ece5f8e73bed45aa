#pragma once

// Our own declarations of the VST 2.4 binary interface, first half: the record and the calls through
// which a host and a plug-in know each other. Only what JUCE's wrapper and our host use is here.
// The wrapper fixes this file's path and includes it inside a namespace; we use vst/Interface.h.

// clang-format off
#define kVstVersion 2400

struct AEffect;
using AEffectDispatcherProc = intptr_t (*)(AEffect*, int32_t opcode, int32_t index, intptr_t value, void* ptr, float opt);
using audioMasterCallback = AEffectDispatcherProc;
using AEffectProcessProc = void (*)(AEffect*, float** inputs, float** outputs, int32_t numSamples);
using AEffectProcessDoubleProc = void (*)(AEffect*, double** inputs, double** outputs, int32_t numSamples);
using AEffectSetParameterProc = void (*)(AEffect*, int32_t index, float value);
using AEffectGetParameterProc = float (*)(AEffect*, int32_t index);

struct AEffect
{
    int32_t magic;
    AEffectDispatcherProc dispatcher;
    AEffectProcessProc process;
    AEffectSetParameterProc setParameter;
    AEffectGetParameterProc getParameter;
    int32_t numPrograms, numParams, numInputs, numOutputs, flags;
    intptr_t forTheHost[2];
    int32_t initialDelay, unused[3];
    void *object, *user;
    int32_t uniqueID, version;
    AEffectProcessProc processReplacing;
    AEffectProcessDoubleProc processDoubleReplacing;
    char padding[56];
};

enum { effFlagsHasEditor = 1, effFlagsCanReplacing = 1 << 4, effFlagsProgramChunks = 1 << 5, effFlagsIsSynth = 1 << 8,
       effFlagsNoSoundInStop = 1 << 9, effFlagsCanDoubleReplacing = 1 << 12 };

// What a host asks of a plug-in.
enum { effOpen = 0, effClose, effSetProgram, effGetProgram, effSetProgramName, effGetProgramName, effGetParamLabel,
       effGetParamDisplay, effGetParamName, effSetSampleRate = 10, effSetBlockSize, effMainsChanged, effEditGetRect,
       effEditOpen, effEditClose, effEditIdle = 19, effIdentify = 22, effGetChunk, effSetChunk, effProcessEvents,
       effCanBeAutomated, effString2Parameter, effGetProgramNameIndexed = 29, effGetInputProperties = 33,
       effGetOutputProperties, effGetPlugCategory, effSetSpeakerArrangement = 42, effSetBypass = 44, effGetEffectName,
       effGetVendorString = 47, effGetProductString, effGetVendorVersion, effVendorSpecific, effCanDo, effGetTailSize,
       effKeysRequired = 57, effGetVstVersion, effGetCurrentMidiProgram = 63, effGetSpeakerArrangement = 69,
       effSetTotalSampleToProcess = 73, effSetProcessPrecision = 77, effGetNumMidiInputChannels,
       effGetNumMidiOutputChannels };

// What a plug-in asks of a host.
enum AudioMasterOpcodesX { audioMasterAutomate = 0, audioMasterVersion, audioMasterWantMidi = 6, audioMasterGetTime,
       audioMasterIOChanged = 13, audioMasterSizeWindow = 15, audioMasterGetCurrentProcessLevel = 23,
       audioMasterVendorSpecific = 35, audioMasterCanDo = 37, audioMasterUpdateDisplay = 42, audioMasterBeginEdit,
       audioMasterEndEdit };

enum { kPlugCategSynth = 2, kVstProcessPrecision64 = 1 };

struct ERect { int16_t top, left, bottom, right; };
// clang-format on
