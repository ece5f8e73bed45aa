/*
 * Loads a shared library and looks up functions in it by name, with LoadLibrary on Windows and
 * dlopen elsewhere. The handle sits in a shared pointer whose deleter unloads the library, so
 * copies of a Module share it and an Entry must not be called once the last copy is gone.
 */
#include "tools/Module.h"

#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace host
{

Module::Module(const std::string& path)
{
#ifdef _WIN32
    const HMODULE library = LoadLibraryA(path.c_str());

    if (library == nullptr)
        throw std::runtime_error("cannot load " + path + ": error " + std::to_string(GetLastError()));

    handle.reset(library, FreeLibrary);
#else
    // RTLD_NOW resolves undefined functions at once, so a missing one fails here and not in the
    // middle of a call.
    void* const library = dlopen(path.c_str(), RTLD_NOW);

    if (library == nullptr)
        throw std::runtime_error(dlerror());

    handle.reset(library, dlclose);
#endif
}

Module::Entry Module::entry(const char* name) const
{
#ifdef _WIN32
    auto* const address = reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle.get()), name));
#else
    auto* const address = dlsym(handle.get(), name);
#endif

    if (address == nullptr)
        throw std::runtime_error(std::string("the module does not export ") + name);

    return reinterpret_cast<Entry>(address);
}

} // namespace host
