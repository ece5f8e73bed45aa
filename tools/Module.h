#pragma once

#include "vst/Interface.h"

#include <memory>
#include <string>

namespace host
{

/** A plug-in's file, loaded into this process for as long as the object lives. Throws on failure. */
class Module
{
public:
    using Entry = Vst2::AEffect* (*)(Vst2::audioMasterCallback);

    explicit Module(const std::string& path);

    Entry entry(const char* name = "VSTPluginMain") const;

private:
    std::shared_ptr<void> handle;
};

} // namespace host
