#pragma once

#include <stdint.h>

/** The VST 2.4 binary interface, in the namespace where JUCE's wrapper puts it. */
namespace Vst2
{
#include "pluginterfaces/vst2.x/aeffect.h"
#include "pluginterfaces/vst2.x/aeffectx.h"
} // namespace Vst2
