#include "vst/CorrectedWrapper.h"

/** The module's entry, which a host calls once for each instance. Null when there is no plug-in to give.
    The linker also exports it as "main", the name that older hosts look for.
*/
extern "C" [[gnu::visibility("default")]] Vst2::AEffect* VSTPluginMain(Vst2::audioMasterCallback host)
{
    const juce::ScopedJuceInitialiser_GUI framework;

#if JUCE_LINUX
    // Stands in for the framework's own message thread while the instance is made.
    const juce::SharedResourcePointer<juce::HostDrivenEventLoop> eventLoop;
#endif

    try
    {
        if (host(nullptr, Vst2::audioMasterVersion, 0, 0, nullptr, 0) == 0)
            return nullptr;

        if (auto processor = juce::createPluginFilterOfType(juce::AudioProcessor::wrapperType_VST))
            return (new mivane::CorrectedWrapper(host, std::move(processor)))->getAEffect();
    }
    catch (...)
    {
        // No exception may unwind into the host.
    }

    return nullptr;
}
