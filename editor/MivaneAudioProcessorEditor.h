#pragma once

#include "editor/mivaneMainWindow.h"
#include "engine/MivaneAudioProcessor.h"

namespace mivane
{

/** The plug-in's window as the host gets it: a fixed frame around the main window.

    Message thread only. It exists while the host shows it, and never outlives the processor.
*/
class MivaneAudioProcessorEditor final : public juce::AudioProcessorEditor
{
public:
    explicit MivaneAudioProcessorEditor(MivaneAudioProcessor* processorToEdit);
    ~MivaneAudioProcessorEditor() override;

    void paint(juce::Graphics& g) override;

private:
    // The framework's default look draws nothing for dials this small, and cuts "Bandpass" short.
    juce::LookAndFeel_V2 classicLook;
    std::unique_ptr<mivaneMainWindow> mainWindow;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MivaneAudioProcessorEditor)
};

} // namespace mivane
