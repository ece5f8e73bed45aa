#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace mivane
{

/** A combo box whose pick a refresh cannot undo. Message thread only.

    The framework shows a pick at once but reports it in a later message. A refresh in between would put
    the old item back, and that is what the listener would then send.
*/
class Selector final : public juce::ComboBox
{
public:
    using ComboBox::ComboBox;

    /** Selects the item without telling the listeners, unless a pick is still on its way to them. */
    void follow(int itemIndex)
    {
        if (getSelectedItemIndex() != settledIndex)
            return;

        setSelectedItemIndex(itemIndex, juce::dontSendNotification);
        settledIndex = itemIndex;
    }

private:
    void handleAsyncUpdate() override
    {
        settledIndex = getSelectedItemIndex();
        ComboBox::handleAsyncUpdate();
    }

    int settledIndex = -1; // the last item that was reported or followed
};

} // namespace mivane
