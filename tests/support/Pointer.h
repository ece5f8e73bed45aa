/*
 * Moves and clicks the system's own pointer, through mouse_event on Windows and the xdotool
 * program elsewhere, so that input reaches a window as a user's would.
 */
#pragma once

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

/** The screen's real pointer. */
namespace pointer
{

#ifdef _WIN32

inline void moveTo(int x, int y)
{
    constexpr int fullScreen = 65536;
    // Absolute moves count 65536 steps across the primary screen: pixel 960 of 1920 becomes 32768.
    // Multiplying first keeps the integer division from yielding 0.
    mouse_event(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, x * fullScreen / GetSystemMetrics(SM_CXSCREEN),
                y * fullScreen / GetSystemMetrics(SM_CYSCREEN), 0, 0);
}

inline void setButton(bool isDown)
{
    mouse_event(isDown ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
}

#else

inline void xdotool(const std::string& command)
{
    ASSERT_EQ(std::system(("xdotool " + command).c_str()), 0);
}

inline void moveTo(int x, int y)
{
    xdotool("mousemove " + std::to_string(x) + ' ' + std::to_string(y));
}

inline void setButton(bool isDown)
{
    xdotool(isDown ? "mousedown 1" : "mouseup 1");
}

#endif

} // namespace pointer
