/*
 * Lays out, paints and runs one oscillator's panel. A change to a control arrives in a listener
 * method, which finds the control by its address, encodes the value and sends it to a parameter
 * named after the oscillator. In the other direction a timer reads the parameters and shows them
 * in the controls. Both directions depend on oscNumber, so it has to be set before either is used.
 */
#include "editor/mivaneEdit.h"

#include "editor/Controls.h"
#include "editor/ParameterLink.h"

namespace mivane
{
namespace
{

constexpr KnobRange semitoneRange{-24, 24, 1};
constexpr KnobRange centRange{-200, 200, 1}; // twice the parameter's span, so it sends -0.5 to 1.5
constexpr ValueBoxColours valueBoxColours{.highlight = 0x40EEFF00, .outline = 0x00000000};
// Shared by paint() and resized(), so that the tint stays exactly behind the group's frame.
const juce::Rectangle groupBounds(8, 8, 400, 80);

// These are the positions of oscillator 1's parameters; timerCallback() counts on from them for
// the other two. They have to agree with the processor's parameter order.
constexpr int osc1DetuneIndex = 0;
constexpr int osc1FineTuneIndex = 18;

constexpr auto shapeSuffix = " Shape";
constexpr auto filterTypeSuffix = " Filter Type";
constexpr auto cutoffSuffix = " Filter Cut";
constexpr auto resonanceSuffix = " Filter Res";

} // namespace

mivaneEdit::mivaneEdit(MivaneAudioProcessor* processorToEdit)
    : Component("Mivanodyne"), processor(processorToEdit)
{
    const juce::Font labelFont(10.7f, juce::Font::plain);

    oscGroup = addGroup(*this, "group box", "Osc", juce::Colour(0xFFE4FF00));
    semitoneSlider = addKnob(*this, "semitone tune", semitoneRange, valueBoxColours, *this);
    shapeBox = addSelector(*this, "Shape", shapeItems, *this);
    semitoneLabel = addLabel(*this, "new label", "Semitone Pitch", labelFont);
    fineSlider = addKnob(*this, "Fine Pitch Tune", centRange, valueBoxColours, *this);
    fineLabel = addLabel(*this, "new label", "Fine Pitch", labelFont);
    cutoffSlider = addKnob(*this, "new slider", continuousRange, valueBoxColours, *this);
    cutoffLabel = addLabel(*this, "filterCutoff", "Cutoff", labelFont);
    filterTypeBox = addSelector(*this, "filter type", filterTypeItems, *this);
    resonanceSlider = addKnob(*this, "Filter Resonance", continuousRange, valueBoxColours, *this);
    resonanceLabel = addLabel(*this, "new label", "Resonance\n", labelFont);

    // Setting the size calls resized(), which uses every control, so all of them must exist by
    // now.
    setSize(416, 100);
    // The first tick comes through the message loop, not from within this call, which leaves the
    // creator time to call setOscNumber().
    startTimer(refreshPeriodMs);
}

void mivaneEdit::setOscNumber(int number)
{
    oscGroup->setText("Osc " + juce::String(number));
    oscNumber = number;
}

void mivaneEdit::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::black);

    g.setGradientFill(
        {juce::Colour(0xFF0F0F0F), 0, 96, juce::Colour(0xFF373737), 408, 0, /* isRadial */ true});
    // The rectangle is larger than the 416 by 100 panel; what lies above or below is clipped.
    g.fillRect(0, -8, 416, 112);

    g.setColour(juce::Colour(0x097E7E7E));
    g.fillRoundedRectangle(groupBounds.toFloat(), 10);
}

void mivaneEdit::resized()
{
    oscGroup->setBounds(groupBounds);
    semitoneSlider->setBounds(140, 40, 64, 40);
    shapeBox->setBounds(24, 32, 104, 16);
    semitoneLabel->setBounds(140, 24, 64, 8);
    fineSlider->setBounds(204, 40, 64, 40);
    fineLabel->setBounds(204, 24, 64, 8);
    cutoffSlider->setBounds(266, 40, 64, 40);
    cutoffLabel->setBounds(266, 24, 64, 8);
    filterTypeBox->setBounds(24, 56, 104, 16);
    resonanceSlider->setBounds(328, 40, 64, 40);
    resonanceLabel->setBounds(328, 24, 64, 8);
}

void mivaneEdit::sliderValueChanged(juce::Slider* slider)
{
    const double value = slider->getValue();

    // The encodings are given whole steps, so the slider's double is rounded first. Cutoff and
    // resonance go out as they are, since their knobs already run from 0 to 1.
    if (slider == semitoneSlider.get())
        sendValue(*processor, parameterName(" Detune"), semitoneEncoding.encode(juce::roundToInt(value)));
    else if (slider == fineSlider.get())
        sendValue(*processor, parameterName(" Fine Tune"), centEncoding.encode(juce::roundToInt(value)));
    else if (slider == cutoffSlider.get())
        sendValue(*processor, parameterName(cutoffSuffix), static_cast<float>(value));
    else if (slider == resonanceSlider.get())
        sendValue(*processor, parameterName(resonanceSuffix), static_cast<float>(value));
}

void mivaneEdit::comboBoxChanged(juce::ComboBox* comboBox)
{
    if (comboBox == shapeBox.get())
        sendChoice(*processor, parameterName(shapeSuffix), *comboBox);
    else if (comboBox == filterTypeBox.get())
        sendChoice(*processor, parameterName(filterTypeSuffix), *comboBox);
}

void mivaneEdit::timerCallback()
{
    if (processor == nullptr)
        return;

    const auto named = [this](const char* suffix)
    { return processor->getParameter(findParameterIndex(parameterName(suffix), *processor)); };
    // Detune and fine tune are read by position, the rest by name. For oscillator 3, fine tune is
    // at 18 + 3 - 1 = 20.
    const auto numbered = [this](int osc1Index)
    { return processor->getParameter(osc1Index + oscNumber - 1); };

    showChoice(*filterTypeBox, named(filterTypeSuffix));
    showChoice(*shapeBox, named(shapeSuffix));
    showValue(*semitoneSlider, semitoneEncoding.decode(numbered(osc1DetuneIndex)));
    showValue(*fineSlider, centEncoding.decode(numbered(osc1FineTuneIndex)));
    showValue(*cutoffSlider, named(cutoffSuffix));
    showValue(*resonanceSlider, named(resonanceSuffix));
}

juce::String mivaneEdit::parameterName(const char* suffix) const
{
    // Oscillator 2 with the cutoff suffix gives "Osc2 Filter Cut". The suffixes bring their own
    // leading space, and the name must match the processor's exactly to be found.
    return "Osc" + juce::String(oscNumber) + suffix;
}

} // namespace mivane
