/*
 * Keeps the parameter values as attributes of one XML element, and converts that element to and
 * from a framed block of bytes. Reading goes from the header check to the bounded text, the parser
 * and the tag name, and a failure at any of these steps gives an empty result. Writing and looking
 * up derive attribute names in the same way, so they agree.
 */
#include "engine/SavedState.h"

#include "engine/NumberText.h"
#include "engine/UntrustedXml.h"

#include <algorithm>

namespace mivane
{
namespace
{

constexpr int magicNumber = 0x21324356;
constexpr int headerBytes = 8;
constexpr int trailingZeroBytes = 2;
constexpr auto tagName = "THESTATE";

juce::String attributeNameOf(const juce::String& parameterName)
{
    // An XML attribute name cannot contain spaces: "Osc1 Fine Tune" becomes Osc1FineTune.
    return parameterName.removeCharacters(" ");
}

// The framework's comparison follows the locale, and in Turkish "I" is not the capital of "i".
bool equalIgnoringAsciiCase(const juce::String& a, const juce::String& b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a.toStdString(), b.toStdString(), {}, lower, lower);
}

/** Empty when the header is not ours. */
std::string_view textOfBlock(const void* data, int sizeInBytes)
{
    if (sizeInBytes <= headerBytes)
        return {};

    juce::MemoryInputStream header(data, headerBytes, false);
    const int magic = header.readInt();
    // The claimed length is cut to what the block holds: 500 in a block of 100 bytes becomes 92. A
    // negative one is refused below.
    const int length = std::min(header.readInt(), sizeInBytes - headerBytes);

    if (magic != magicNumber || length <= 0)
        return {};

    // This only views the caller's memory, so it must be parsed before the block goes away.
    const std::string_view text(static_cast<const char*>(data) + headerBytes,
                                static_cast<std::size_t>(length));
    return text.substr(0, text.find('\0'));
}

} // namespace

SavedState::SavedState() : element(tagName) {}

std::optional<SavedState> SavedState::fromBlock(const void* data, int sizeInBytes)
{
    const auto parsed = parseUntrustedXml(textOfBlock(data, sizeInBytes));

    if (parsed == nullptr || !equalIgnoringAsciiCase(parsed->getTagName(), tagName))
        return std::nullopt;

    return SavedState(std::move(*parsed));
}

juce::MemoryBlock SavedState::toBlock() const
{
    const auto text = element.toString(juce::XmlElement::TextFormat().singleLine().withoutHeader());

    juce::MemoryOutputStream block;
    block.writeInt(magicNumber);
    // Counts the bytes of the text alone, without the zeros that follow it.
    block.writeInt(static_cast<int>(text.getNumBytesAsUTF8()));
    block << text;
    block.writeRepeatedByte(0, trailingZeroBytes);
    return block.getMemoryBlock();
}

std::optional<float> SavedState::getValue(const juce::String& parameterName) const
{
    const auto name = attributeNameOf(parameterName);

    // The first match wins. An attribute that is present but holds no number gives 0, not an empty
    // result.
    for (int i = 0, count = element.getNumAttributes(); i < count; ++i)
        if (equalIgnoringAsciiCase(element.getAttributeName(i), name))
            return readNumber(element.getAttributeValue(i).toStdString());

    return std::nullopt;
}

void SavedState::setValue(const juce::String& parameterName, float value)
{
    element.setAttribute(attributeNameOf(parameterName), writeNumber(value));
}

} // namespace mivane
