#pragma once

/** JUCE's VST wrapper, JuceVSTWrapper, without its entry points.

    JUCE keeps the class in a source file, so only one file may include this, and before any other part
    of JUCE. That source file also exports entries that would go around our corrections: the macros
    take away their names and their export, and leave the rest as it is.
*/

#define VSTPluginMain unusedJuceEntry
#define asm(label) // on Linux, a label names the second entry "main"
#define dllexport

#include <juce_audio_plugin_client/juce_audio_plugin_client_VST2.cpp>

#undef VSTPluginMain
#undef asm
#undef dllexport
#undef Component
