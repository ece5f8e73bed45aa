// Built for Linux: records what the Windows module has to match.

#include "tests/windows/Performance.h"

#include <fstream>

namespace
{

void write(const std::string& name, std::span<const std::byte> bytes)
{
    // Exceptions are switched on before the file is opened, so that a failed open, write or close
    // ends the run instead of passing unnoticed.
    std::ofstream file;
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(RECORDINGS_DIR "/" + name, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    file.close();
}

} // namespace

int main()
{
    const host::Module module(MODULE_PATH);

    for (const bool withFilters : {false, true})
    {
        // Each pass needs a fresh plug-in, because perform leaves its last settings behind.
        host::Plugin plugin(module.entry());
        const auto samples = perform(plugin, withFilters);
        // Taken after the performance, so it holds the settings that the samples ended on.
        const auto state = plugin.saveState();
        const std::string name = withFilters ? "filtered" : "plain";
        write(name + ".samples", std::as_bytes(std::span(samples)));
        write(name + ".state", std::as_bytes(std::span(state)));
    }
}
