#include "editor/MivaneAudioProcessorEditor.h"

namespace mivane
{

juce::AudioProcessorEditor* MivaneAudioProcessor::createEditor()
{
    return new MivaneAudioProcessorEditor(this);
}

MivaneAudioProcessorEditor::MivaneAudioProcessorEditor(MivaneAudioProcessor* processorToEdit)
    : AudioProcessorEditor(processorToEdit)
{
    setSize(mivaneMainWindow::widthPixels, mivaneMainWindow::heightPixels);

    mainWindow = std::make_unique<mivaneMainWindow>(processorToEdit);
    addAndMakeVisible(*mainWindow);

    // Last, because only the children that are already here are told of a new look.
    setLookAndFeel(&classicLook);
}

MivaneAudioProcessorEditor::~MivaneAudioProcessorEditor()
{
    mainWindow.reset();
    setLookAndFeel(nullptr);
}

void MivaneAudioProcessorEditor::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::black);
}

} // namespace mivane
