/*
 * Opens the plug-in's real window inside a host window and works it with the screen's real
 * pointer, reading the result back as pixels, parameter values and recorded automation. Painting
 * and input arrive through the event loop, so a test acts, then runs dispatchEvents until a
 * condition holds. Pointer and pixel positions are used as the same numbers, which needs the frame
 * to lie at the screen's origin.
 */
#include "tools/Window.h"
#include "tests/support/Eventually.h"
#include "tests/support/PluginTest.h"
#include "tests/support/Pointer.h"

#include <optional>
#include <ranges>

using namespace parameters;

namespace
{

constexpr std::uint32_t white = 0xFFFFFF;

struct Window : testing::Test
{
    // Parks the pointer beyond the 416 by 400 frame, so that no test starts with it over a
    // control.
    Window() { pointer::moveTo(500, 500); }

    bool soon(const std::function<bool()>& condition) { return eventually(dispatchEvents, condition); }

    // The white inside of oscillator 1's shape selector, and of its open list.
    bool isPainted() const { return frame.pixel(100, 136) == white; }
    bool listIsOpen() const { return frame.pixel(100, 176) == white; }

    void open()
    {
        ASSERT_EQ(plugin->dispatch(Vst2::effEditOpen, 0, 0, frame.handle()), 1);
        ASSERT_TRUE(soon([&] { return isPainted(); }));
    }

    void moveTo(int x, int y)
    {
        pointer::moveTo(x, y);
        idle(dispatchEvents);
    }

    void setButton(bool isDown)
    {
        pointer::setButton(isDown);
        idle(dispatchEvents);
    }

    void click(int x, int y)
    {
        moveTo(x, y);
        setButton(true);
        setButton(false);
    }

    void openShapeList()
    {
        click(70, 136);
        ASSERT_TRUE(soon([&] { return listIsOpen(); }));
    }

    /** A line through the text of oscillator 1's shape selector. */
    std::vector<std::uint32_t> shapeText() const
    {
        std::vector<std::uint32_t> pixels;

        for (int x = 28; x < 80; ++x)
            pixels.push_back(frame.pixel(x, 137));

        return pixels;
    }

    /** Waits for that line to differ from what it was, and to be drawn in full. */
    std::vector<std::uint32_t> shapeTextAfter(const std::vector<std::uint32_t>& before)
    {
        EXPECT_TRUE(soon([&] { return shapeText() != before; }));
        // The first differing pixel may belong to a half-drawn line, so several refreshes pass
        // before the line is read.
        idle(dispatchEvents);
        return shapeText();
    }

    // Members are destroyed from the last to the first, so the plug-in, perhaps with its editor
    // still open, goes before the frame that holds it.
    host::Window frame{416, 400};
    std::optional<Instrument> plugin{std::in_place};

    const std::function<void()> dispatchEvents = [this]
    {
        frame.dispatchEvents();

        // After plugin.reset() there is no plug-in to call, but the frame's events must still be
        // handled.
        if (plugin)
            plugin->dispatch(Vst2::effEditIdle);
    };
};

} // namespace

TEST_F(Window, OpensAtItsSizeAndShowsItsTitleAndDials)
{
    Vst2::ERect* rect = nullptr;
    plugin->dispatch(Vst2::effEditGetRect, 0, 0, &rect);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->right - rect->left, 416);
    EXPECT_EQ(rect->bottom - rect->top, 400);

    const auto lineHas = [&](int left, int right, int y, const std::function<bool(std::uint32_t)>& wanted)
    {
        return std::ranges::any_of(std::views::iota(left, right),
                                   [&](int x) { return wanted(frame.pixel(x, y)); });
    };
    // Red has to exceed blue by more than 0x50, which white and grey, where the two are equal,
    // cannot do.
    const auto isAmber = [](std::uint32_t rgb) { return (rgb >> 16) > (rgb & 0xFF) + 0x50; };

    open();
    EXPECT_TRUE(soon([&] { return lineHas(5, 165, 44, [](auto rgb) { return rgb == white; }); }));

    for (const auto& [x, y] : {std::pair{306, 46}, {371, 46}, {172, 146}, {236, 247}, {360, 348}})
        EXPECT_TRUE(soon([&] { return lineHas(x - 10, x + 10, y, isAmber); })) << x << ", " << y;
}

TEST_F(Window, ADraggedKnobReachesTheHost)
{
    open();
    moveTo(298, 247);
    setButton(true);
    // The two moves go up 50 pixels in all, a fifth of the way, which takes the cutoff from its
    // default of 0.5 to 0.7.
    moveTo(298, 222);
    moveTo(298, 197);
    setButton(false);

    // 250 pixels turn a knob all the way.
    ASSERT_TRUE(soon([&] { return std::abs(plugin->get(filters[1].cut) - 0.7f) < 0.01f; }));
    ASSERT_FALSE(plugin->automation.empty());
    EXPECT_EQ(plugin->automation.back(), std::pair(filters[1].cut, plugin->get(filters[1].cut)));
}

TEST_F(Window, APickReachesTheHostAndLooksLikeTheHostsOwnChange)
{
    const std::vector onePick{std::pair{shape[0], saw}};
    open();
    const auto sineText = shapeTextAfter(std::vector(shapeText().size(), white));

    openShapeList();
    click(70, 181);
    ASSERT_TRUE(soon([&] { return plugin->automation == onePick; }));
    // Takes the pointer away, as it was when sineText was read, so that the two lines differ by
    // their text alone.
    moveTo(500, 500);
    const auto sawText = shapeTextAfter(sineText);

    plugin->set(shape[0], 0);
    EXPECT_TRUE(soon([&] { return shapeText() == sineText; }));
    // 0.75 is still a saw, though not the 0.51 that the pick sent, so the same text must appear.
    plugin->set(shape[0], 0.75f);
    EXPECT_TRUE(soon([&] { return shapeText() == sawText; }));
    EXPECT_EQ(plugin->automation, onePick);
}

// In these three, the sanitizers and JUCE's leak detector are the real judges.

TEST_F(Window, OpensAndClosesWhileAudioRenders)
{
    plugin->prepare(44100, 256);

    // The destructor requests the stop and joins, also when an ASSERT returns early, so the thread
    // has ended before the fixture destroys the plug-in.
    const std::jthread audio(
        [&](std::stop_token stop)
        {
            for (int block = 0; !stop.stop_requested(); ++block)
            {
                plugin->set(block % count, static_cast<float>(block % 10 + 1) / 11);
                EXPECT_LT(peak(plugin->render(256, {noteOn(0, 60)})[0]), INFINITY);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });

    for (int round = 0; round < 8; ++round)
    {
        open();

        // Odd rounds close right after the first paint, even ones after several refreshes.
        if (round % 2 == 0)
            idle(dispatchEvents);

        plugin->dispatch(Vst2::effEditClose);
        ASSERT_TRUE(soon([&] { return !isPainted(); }));
    }
}

TEST_F(Window, ClosesWithAListOpen)
{
    open();
    openShapeList();
    plugin->dispatch(Vst2::effEditClose);
    EXPECT_TRUE(soon([&] { return !listIsOpen(); }));
    open();
}

TEST_F(Window, ThePlugInClosesWithTheWindowOrAListOpen)
{
    // Another instance keeps the framework running, where a timer that was left behind would fire.
    for (const bool withOtherInstance : {false, true})
    {
        for (const bool withList : {false, true})
        {
            const auto other = withOtherInstance ? std::make_unique<Instrument>() : nullptr;
            // Destroys the previous instance, if there is one, before it makes the new one. The
            // other instance is already alive by then.
            plugin.emplace();
            open();

            if (withList)
                openShapeList();

            // The instance goes while its window, and perhaps a list, is open. The idle() that
            // follows gives about 300 ms to whatever might still fire.
            plugin.reset();
            idle(dispatchEvents);
            EXPECT_TRUE(soon([&] { return !isPainted() && !listIsOpen(); }));
        }
    }
}
