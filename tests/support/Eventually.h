#pragma once

#include <chrono>
#include <thread>

/** Runs the event loop until the condition holds. The patience only keeps a failing test from hanging. */
template <class DispatchEvents, class Condition>
bool eventually(DispatchEvents dispatchEvents, Condition condition,
                std::chrono::milliseconds patience = std::chrono::seconds(20))
{
    const auto deadline = std::chrono::steady_clock::now() + patience;

    for (dispatchEvents(); !condition(); dispatchEvents())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;

        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    return true;
}

/** Runs the event loop through several refreshes. */
template <class DispatchEvents>
void idle(DispatchEvents dispatchEvents)
{
    eventually(
        dispatchEvents, [] { return false; }, std::chrono::milliseconds(300));
}
