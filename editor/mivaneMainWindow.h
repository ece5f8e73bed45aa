#pragma once

#include "editor/mivaneEdit.h"
#include "engine/ParameterTable.h"

namespace mivane
{

/** All that the editor shows: the title, the global filter's controls and the three oscillator panels.

    Message thread only. It sets the global filter's parameters and polls them, and never listens to the
    processor, which must outlive it.
*/
class mivaneMainWindow final : public juce::Component,
                               public juce::Slider::Listener,
                               public juce::ComboBox::Listener,
                               public juce::Timer
{
public:
    static constexpr int widthPixels = 416;
    static constexpr int heightPixels = 400;

    explicit mivaneMainWindow(MivaneAudioProcessor* processorToEdit);

    void paint(juce::Graphics& g) override;
    void resized() override;

    void sliderValueChanged(juce::Slider* slider) override;
    void comboBoxChanged(juce::ComboBox* comboBox) override;
    void timerCallback() override;

private:
    MivaneAudioProcessor* const processor;

    std::unique_ptr<juce::GroupComponent> filterGroup;
    std::array<std::unique_ptr<mivaneEdit>, numOscillators> oscPanels;
    std::unique_ptr<juce::Slider> globalCutoffSlider, globalResonanceSlider;
    std::unique_ptr<juce::Label> globalCutoffLabel, globalResonanceLabel;
    std::unique_ptr<Selector> globalFilterTypeBox;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(mivaneMainWindow)
};

} // namespace mivane
