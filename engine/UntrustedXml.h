#pragma once

#include <juce_core/juce_core.h>

#include <string_view>

namespace mivane
{

/** Parses XML from a project file with the framework's parser, which on its own can be made to overflow
    the stack, read past the end of the text or run for ever.

    Null when the text does not parse, or is far larger or more intricate than any saved state.
    Each byte outside ASCII is read as an underscore.
*/
std::unique_ptr<juce::XmlElement> parseUntrustedXml(std::string_view text);

} // namespace mivane
