/*
 * Shows a borderless Win32 window and reads colours back from the screen itself. After an editor
 * has been opened in the handle, dispatchEvents has to be called for queued messages, painting
 * among them, to be delivered. Creation, dispatching and destruction belong on one thread, since
 * Windows ties a window and its messages to the thread that made it.
 */
#include "tools/Window.h"

#include <windows.h>

#include <stdexcept>

namespace host
{

struct Window::Native
{
    HWND frame;
};

Window::Window(int width, int height)
    : native(new Native{CreateWindowA("STATIC", "", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN | SS_NOTIFY, 0, 0,
                                      width, height, nullptr, nullptr, nullptr, nullptr)})
{
    if (native->frame == nullptr)
        throw std::runtime_error("cannot create a window");
}

Window::~Window()
{
    DestroyWindow(native->frame);
}

void* Window::handle() const
{
    return native->frame;
}

void Window::dispatchEvents()
{
    // An editor may wait for the screen's vertical blank before it redraws, and Wine 8 never reports one.
    RedrawWindow(native->frame, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);

    for (MSG message; PeekMessage(&message, nullptr, 0, 0, PM_REMOVE);)
        DispatchMessage(&message);
}

std::uint32_t Window::pixel(int x, int y) const
{
    const HDC context = GetDC(nullptr);
    const COLORREF colour = GetPixel(context, x, y);
    ReleaseDC(nullptr, context);
    // A COLORREF keeps red in its lowest byte, so pure red, 0x0000FF, has to be turned round into
    // 0xFF0000.
    return GetRValue(colour) << 16 | GetGValue(colour) << 8 | GetBValue(colour);
}

} // namespace host
