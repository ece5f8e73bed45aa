#include "tools/Window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdexcept>

namespace host
{

struct Window::Native
{
    // Closing the connection destroys the frame.
    const std::unique_ptr<Display, int (*)(Display*)> display{XOpenDisplay(nullptr), XCloseDisplay};
    ::Window frame = 0;
};

Window::Window(int width, int height) : native(std::make_unique<Native>())
{
    auto* const display = native->display.get();

    if (display == nullptr)
        throw std::runtime_error("cannot open the X display");

    // An editor takes these for granted, but on a bare server no window manager has made them.
    for (const char* atom : {"WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "WM_CHANGE_STATE",
                             "WM_STATE", "_NET_WM_PING", "_NET_WM_STATE", "_NET_WM_WINDOW_TYPE"})
        XInternAtom(display, atom, False);

    native->frame = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0,
                                        static_cast<unsigned>(width), static_cast<unsigned>(height), 0, 0, 0);
    XMapWindow(display, native->frame);
    XSync(display, False);
}

Window::~Window() = default;

void* Window::handle() const
{
    return reinterpret_cast<void*>(native->frame);
}

// The frame asks for no events, and the editor takes its own in effEditIdle.
void Window::dispatchEvents() {}

std::uint32_t Window::pixel(int x, int y) const
{
    auto* const display = native->display.get();
    auto* const image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    const auto colour = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return colour & 0xFFFFFF;
}

} // namespace host
