#pragma once

// On 32-bit MinGW, JUCE swaps the compiler's __uuidof for a fallback that its own windowing code does
// not compile with. Included ahead of that code, this keeps the compiler's.
#include <juce_core/system/juce_TargetPlatform.h>

#undef JUCE_32BIT
