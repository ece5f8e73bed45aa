/*
 * Checks the saved state from both ends: the bytes that saveState gives, and what restoreState
 * makes of good, sloppy and damaged blocks. blockOf wraps a text in the binary frame, so that a
 * test can vary the XML or misstate its length. Reading is lenient about number spelling and
 * letter case, but a refused block must leave all values alone. The texts to be refused would set
 * Osc1Shape to 1, away from its default of 0, so that accepting one would show.
 */
#include "tests/support/PluginTest.h"

#include <bit>
#include <clocale>
#include <iterator>
#include <random>
#include <sstream>

using namespace parameters;
using namespace std::string_literals;

namespace
{

// The frame is four fixed bytes, a four-byte length in the machine's byte order, the text, and two
// null bytes that the length leaves out. A given length replaces the true one. The default text
// has 394 bytes, so its block has 4 + 4 + 394 + 2 = 404.
std::string blockOf(const std::string& text, std::optional<int32_t> length = {})
{
    const auto bytes = std::bit_cast<std::array<char, 4>>(length.value_or(text.size()));
    return "\x56\x43\x32\x21" + std::string(bytes.data(), bytes.size()) + text + "\0\0"s;
}

std::string repeated(const std::string& text, int times)
{
    std::string all;

    while (times-- > 0)
        all += text;

    return all;
}

const std::string defaultText =
    R"(<THESTATE Osc1Detune="0.5" Osc2Detune="0.75" Osc3Detune="1" Osc1Shape="0" Osc2Shape="0" Osc3Shape="0")"
    R"( GlobalFilterType="0" GlobalFilterCut="0.5" GlobalFilterRes="1")"
    R"( Osc1FilterType="0" Osc1FilterCut="0.5" Osc1FilterRes="1")"
    R"( Osc2FilterType="0" Osc2FilterCut="0.5" Osc2FilterRes="1")"
    R"( Osc3FilterType="0" Osc3FilterCut="0.5" Osc3FilterRes="1")"
    R"( Osc1FineTune="0.5" Osc2FineTune="0.5" Osc3FineTune="0.5"/>)";

// The start of a state that would show if it were accepted.
const std::string opening = R"(<THESTATE Osc1Shape="1")";

} // namespace

TEST(State, TheDefaultBlockByteForByte)
{
    Instrument plugin;
    EXPECT_EQ(plugin.saveState(), blockOf(defaultText));
    EXPECT_EQ(plugin.saveState().size(), 404u);

    char* program = nullptr;
    const auto size = plugin.dispatch(Vst2::effGetChunk, /* a program, not a bank */ 1, 0, &program);
    EXPECT_EQ(std::string(program, static_cast<std::size_t>(size)), blockOf(defaultText));
}

TEST(State, NumbersAreSpelledAsProjectsHoldThem)
{
    // Nine significant digits, three in the exponent, and no sign on a zero. 513 / 1024 is exactly
    // 0.5009765625, a tie after the ninth digit, which is rounded away from zero to 0.500976563.
    const std::pair<float, std::string> cases[]{{0.26f, "0.25999999"},
                                                {0.3f, "0.300000012"},
                                                {513 / 1024.0f, "0.500976563"},
                                                {-513 / 1024.0f, "-0.500976563"},
                                                {1e-18f, "1.00000005e-018"},
                                                {0.0001220703125f, "0.000122070313"},
                                                {0.00005f, "4.99999987e-005"},
                                                {123456792.0f, "123456792"},
                                                {1e9f, "1e+009"},
                                                {-0.0f, "0"}};
    Instrument plugin;

    for (const auto& [value, text] : cases)
    {
        plugin.set(shape[0], value);
        const auto block = plugin.saveState();
        EXPECT_NE(block.find("Osc1Shape=\"" + text + '"'), std::string::npos)
            << text << " in " << block.substr(8);
    }
}

TEST(State, EverySettingSurvivesASaveAndALoad)
{
    Instrument original, reopened;
    std::mt19937 random;

    for (int cents = -200; cents <= 200; ++cents)
    {
        for (int index = 0; index < count; ++index)
            original.set(index, std::uniform_real_distribution(-0.5f, 1.5f)(random));

        // Any finite float at all, and the middle of each cent and semitone.
        original.set(shape[1], std::bit_cast<float>(static_cast<uint32_t>(random())));
        // The extra half step keeps float rounding from tipping the value into a neighbour: 5
        // cents is sent as 105.5 / 200 and stored as 105 / 200.
        original.set(fineTune[0], (static_cast<float>(cents) + 100.5f) / 200);
        original.set(detune[0], (static_cast<float>(cents % 49) + 24.5f) / 48);
        ASSERT_NEAR(original.get(fineTune[0]) * 200 - 100, cents, 1e-3);

        reopened.restoreState(original.saveState());
        ASSERT_EQ(reopened.values(), original.values());
    }

    EXPECT_TRUE(reopened.automation.empty());
}

TEST(State, ValuesAreReadLeniently)
{
    constexpr float unchanged = 0.875f;
    // The number at the start counts and the rest is ignored; a text that starts with none reads
    // as 0. NaN, infinity and overflow leave the old value. Size is judged after the exponent:
    // thirty zeros and a 5 behind the point are 5e-31, and times 1e30 that is 0.5.
    const std::pair<std::string, float> cases[]{{" \t0.5", 0.5f},
                                                {"0.5abc", 0.5f},
                                                {"+.5", 0.5f},
                                                {"-2.", -2.0f},
                                                {"0.5.5", 0.5f},
                                                {"5E-001", 0.5f},
                                                {"0.5e", 0.5f},
                                                {"1.00000005e-18", 1e-18f},
                                                {"0&#46;5", 0.5f},
                                                {"", 0.0f},
                                                {"abc", 0.0f},
                                                {"+-1", 0.0f},
                                                {"0x10", 0.0f},
                                                {"0,5", 0.0f},
                                                {"NaN", unchanged},
                                                {"-INF", unchanged},
                                                {"1e39", unchanged},
                                                {"1e99999999999999999999", unchanged},
                                                {"1e-99999999999999999999", 0.0f},
                                                {"0." + repeated("0", 30) + "5e30", 0.5f},
                                                {repeated("9", 400) + "e-1", unchanged}};
    Instrument plugin;

    for (const auto& [text, value] : cases)
    {
        plugin.set(shape[0], unchanged);
        plugin.restoreState(blockOf("<THESTATE Osc1Shape=\"" + text + "\"/>"));
        EXPECT_EQ(plugin.get(shape[0]), value) << text;
    }
}

TEST(State, BlocksAreReadLenientlyAndMissingValuesStay)
{
    // The first of two names that differ only in case wins, so the first block gives 1 and not
    // 0.5. A child's attribute is ignored. A length beyond the data is taken as far as the data
    // goes, and a null character ends the text, whatever follows it.
    const std::string blocks[]{
        blockOf(R"(<thestate OSC1SHAPE="1" Osc1Shape="0.5"/>)"),
        blockOf("<?xml version=\"1.0\"?>\n<!DOCTYPE THESTATE>" + opening + "/>\n"),
        blockOf(opening + " Other=\"\xC3\xA9 &amp; \xF0\"><Child Osc2Shape='1'/>text</THESTATE>"),
        blockOf(opening + "/>", INT32_MAX), blockOf(opening + "/>\0"s + repeated("<&", 100'000))};

    for (const auto& block : blocks)
    {
        Instrument plugin;
        // A value away from the default shows that a setting missing from the block stays instead
        // of being reset.
        plugin.set(fineTune[2], 0.526f);
        auto expected = plugin.values();
        expected[shape[0]] = 1;

        plugin.restoreState(block);
        EXPECT_EQ(plugin.values(), expected) << block.substr(8, 80);
    }
}

TEST(State, ARefusedBlockChangesNothing)
{
    const auto good = opening + "/>";
    // This text has 25 bytes, so the length 23 stops just before its closing characters. The deep
    // nesting, the flood of entities and the entity that refers to itself are there because a
    // parser that simply followed them could exhaust its stack or not end.
    const std::string blocks[]{
        blockOf(good).substr(0, 8),
        'W' + blockOf(good).substr(1),
        blockOf(good, 0),
        blockOf(good, -1),
        blockOf(good, 23),
        blockOf(R"(<OTHER Osc1Shape="1"/>)"),
        blockOf(opening + " Osc1Detune=\""),
        blockOf(opening + "><a>"),
        blockOf(opening + "><?a?>text</THESTATE>"),
        blockOf(opening + '>' + repeated("<a>", 9'000) + repeated("</a>", 9'000) + "</THESTATE>"),
        blockOf(opening + '>' + repeated("<a>", 1'000'000) + repeated("</a>", 1'000'000) + "</THESTATE>"),
        blockOf(opening + " a=\"" + repeated("&amp;", 1'000'000) + "\"/>"),
        blockOf(opening + "><a b=\"&#x"),
        blockOf(opening + ">&<a b=\"&#x;</THESTATE>"),
        blockOf(R"(<!DOCTYPE a [ <!ENTITY e "x&e;"> ]>)" + opening + " a=\"&e;\"/>"),
        blockOf(opening + ">\xF7")};
    Instrument plugin;

    for (const auto& block : blocks)
    {
        plugin.restoreState(block);
        ASSERT_EQ(plugin.values(), defaults) << block.substr(8, 80);
    }
}

TEST(State, ATextCutOffInsideItsOpeningTagChangesNothing)
{
    // Comments, quotes and a document type hide things here that look like the end of the tag. A
    // plain search for the next > would take the tag as closed too soon.
    const std::string texts[]{R"(<?xml version="1.0"?>)" + opening + R"( Osc2Shape = '0' Osc3Shape="0" />)",
                              "<!-- it's <a/> -->" + opening + R"( Osc2Shape="0"/>)",
                              "<!DOCTYPE THESTATE [<!ELEMENT THESTATE EMPTY>]>" + opening + "/>",
                              opening + R"( a="'/>" b='"/>' c="<!--" d="&gt;"/>)",
                              opening + R"( <!-- "/> --> a=<!-- > -->""/>)"};

    for (const auto& text : texts)
    {
        Instrument plugin;

        for (std::size_t length = 1; length < text.size(); ++length)
        {
            plugin.restoreState(blockOf(text.substr(0, length)));
            ASSERT_EQ(plugin.values(), defaults) << text.substr(0, length);
        }

        for (const auto* leftOver : {"", R"( Osc1Shape="0.)", "<a b="})
        {
            // Back to 0, so that the 1 below must come from this restore. Once the opening tag is
            // closed, a torn piece behind it does not matter, even one that names Osc1Shape again.
            plugin.set(shape[0], 0);
            plugin.restoreState(blockOf(text + leftOver));
            EXPECT_EQ(plugin.get(shape[0]), 1) << text << leftOver;
        }
    }
}

TEST(State, MangledBlocksDoNoHarm)
{
    // White space separates the splinters. The null byte does not count as such, so it becomes a
    // splinter of its own; the s suffix keeps it in the literal.
    std::istringstream list(
        R"(< > /> </a> <a> " ' = & &# &#x ; <!-- --> <? ?> <![CDATA[ ]]> <!DOCTYPE e99 - nan)"
        " \xF0 \0"s);
    const std::vector<std::string> splinters(std::istream_iterator<std::string>(list), {});
    Instrument plugin;
    plugin.prepare(44100, 16);
    std::mt19937 random;

    for (int round = 0; round < 20'000; ++round)
    {
        auto text = round % 3 == 0 ? defaultText : opening + "><a b='c'>text</a><!-- d --></THESTATE>";

        for (auto edits = random() % 6; edits > 0; --edits)
            text.insert(random() % text.size(), splinters[random() % splinters.size()]);

        // Even rounds keep the whole text and odd ones cut it anywhere. The result is then played,
        // since a strange value may show only in the sound.
        plugin.restoreState(blockOf(round % 2 == 0 ? text : text.substr(0, random() % text.size())));
        ASSERT_LT(peak(plugin.render(16, {noteOn(0, 60)})[0]), INFINITY) << text;
    }
}

// Turkish has a decimal comma, and a dotless "i" as the lower case of "I".
TEST(State, IsTheSameInTurkish)
{
#ifdef _WIN32
    ASSERT_NE(std::setlocale(LC_ALL, "Turkish"), nullptr);
#else
    ASSERT_NE(std::setlocale(LC_ALL, "tr_TR.UTF-8"), nullptr);
#endif

    Instrument plugin;
    EXPECT_EQ(plugin.saveState(), blockOf(defaultText));
    plugin.restoreState(blockOf(R"(<THESTATE GLOBALFILTERCUT="0.25"/>)"));
    EXPECT_EQ(plugin.get(global.cut), 0.25f);

    // The locale belongs to the whole process, so it must not stay for later tests.
    std::setlocale(LC_ALL, "C");
}
