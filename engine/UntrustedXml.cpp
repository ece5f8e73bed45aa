#include "engine/UntrustedXml.h"

#include <algorithm>
#include <array>

namespace mivane
{
namespace
{

// A saved state is one tag in less than a kilobyte.
constexpr std::size_t maxTextBytes = 64 * 1024; // parts of the parser take quadratic time
constexpr std::ptrdiff_t maxTags = 256;         // it recurses once for each level of nesting

/** The parser expands a document's own entities without limit, and overruns an unfinished reference. */
bool hasOnlyBuiltInReferences(std::string_view text)
{
    static constexpr std::array builtIn{"&amp;", "&lt;", "&gt;", "&quot;", "&apos;", "&#"};

    for (auto at = text.find('&'); at != text.npos; at = text.find('&', at + 1))
    {
        const auto rest = text.substr(at);

        if (rest.find(';') == rest.npos ||
            std::ranges::none_of(builtIn, [rest](const char* start) { return rest.starts_with(start); }))
            return false;
    }

    return true;
}

/** Empty when the document type does not end. Like the parser, this only counts brackets. */
std::string_view afterDocumentType(std::string_view text)
{
    int depth = 0;

    do
    {
        depth += text.starts_with('<') - text.starts_with('>');
        text.remove_prefix(1);
    } while (depth > 0 && !text.empty());

    return text;
}

/** Steps over one character, or over the whole of something in which a '>' ends no tag.
    Empty when that does not end.
*/
std::string_view afterNextPiece(std::string_view text)
{
    static constexpr std::pair<std::string_view, std::string_view> enclosures[]{
        {"<?", "?>"}, {"<!--", "-->"}, {"\"", "\""}, {"'", "'"}};

    for (const auto& [open, close] : enclosures)
    {
        if (text.starts_with(open))
        {
            const auto end = text.find(close, open.size());
            return end == text.npos ? "" : text.substr(end + close.size());
        }
    }

    return text.starts_with("<!DOCTYPE") ? afterDocumentType(text) : text.substr(1);
}

/** The parser takes a text that breaks off inside its opening tag for a whole element. */
bool closesTheOpeningTag(std::string_view text)
{
    while (!text.empty() && !text.starts_with('>'))
        text = afterNextPiece(text);

    return !text.empty();
}

/** A processing instruction inside an element, with text after it, sends the parser round in circles. */
bool hasNoInstructionAfterTheFirstTag(std::string_view text)
{
    return text.find("<?", text.find('<') + 1) == text.npos;
}

bool isSafeToParse(std::string_view text)
{
    return text.size() <= maxTextBytes && std::ranges::count(text, '<') <= maxTags &&
           closesTheOpeningTag(text) && hasOnlyBuiltInReferences(text) &&
           hasNoInstructionAfterTheFirstTag(text);
}

} // namespace

std::unique_ptr<juce::XmlElement> parseUntrustedXml(std::string_view text)
{
    if (!isSafeToParse(text))
        return nullptr;

    // Broken UTF-8 can carry the parser past the end of the text, and all that we read is ASCII.
    std::string ascii(text);
    std::ranges::replace_if(
        ascii, [](unsigned char byte) { return byte > 0x7f; }, '_');

    return juce::XmlDocument::parse(juce::String(ascii));
}

} // namespace mivane
