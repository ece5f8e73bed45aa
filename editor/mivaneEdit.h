#pragma once

#include "editor/Selector.h"

namespace mivane
{

class MivaneAudioProcessor;

/** The panel of one oscillator: waveform, detune, fine tune and filter.

    Message thread only. It sets the oscillator's parameters and polls them, and never listens to the
    processor, which must outlive it.
*/
class mivaneEdit final : public juce::Component,
                         public juce::Slider::Listener,
                         public juce::ComboBox::Listener,
                         public juce::Timer
{
public:
    explicit mivaneEdit(MivaneAudioProcessor* processorToEdit);

    /** Gives the panel its oscillator, 1 to 3. To be called before the first refresh. */
    void setOscNumber(int number);

    void paint(juce::Graphics& g) override;
    void resized() override;

    void sliderValueChanged(juce::Slider* slider) override;
    void comboBoxChanged(juce::ComboBox* comboBox) override;
    void timerCallback() override;

private:
    juce::String parameterName(const char* suffix) const;

    MivaneAudioProcessor* const processor;
    int oscNumber = 0;

    std::unique_ptr<juce::GroupComponent> oscGroup;
    std::unique_ptr<juce::Slider> semitoneSlider;
    std::unique_ptr<Selector> shapeBox;
    std::unique_ptr<juce::Label> semitoneLabel;
    std::unique_ptr<juce::Slider> fineSlider;
    std::unique_ptr<juce::Label> fineLabel;
    std::unique_ptr<juce::Slider> cutoffSlider;
    std::unique_ptr<juce::Label> cutoffLabel;
    std::unique_ptr<Selector> filterTypeBox;
    std::unique_ptr<juce::Slider> resonanceSlider;
    std::unique_ptr<juce::Label> resonanceLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(mivaneEdit)
};

} // namespace mivane
