#pragma once

#include <cstdint>
#include <memory>

namespace host
{

/** A bare frame in the top left corner of the screen, for a plug-in to open its editor in.
    Make it before the plug-in, which looks the screen over only once. Throws when there is no screen.
*/
class Window
{
public:
    Window(int width, int height);
    ~Window();

    /** What effEditOpen takes. */
    void* handle() const;

    /** Delivers the events that are waiting for this thread's windows. */
    void dispatchEvents();

    /** What the screen shows at this point, pop-ups included, as 0xRRGGBB. */
    std::uint32_t pixel(int x, int y) const;

private:
    struct Native;
    const std::unique_ptr<Native> native;
};

} // namespace host
