# The target "juce": the installed module sources, compiled as they are. JUCE's own CMake package is
# made for the machine it is installed on, and this description also has to serve the cross build.

find_path(JUCE_MODULES_DIR juce_core/juce_core.h
    PATHS /usr/share/juce/modules NO_CMAKE_FIND_ROOT_PATH REQUIRED)

add_library(juce STATIC)

foreach(module IN ITEMS
        core events graphics data_structures gui_basics gui_extra audio_basics audio_processors)
    target_sources(juce PRIVATE ${JUCE_MODULES_DIR}/juce_${module}/juce_${module}.cpp)
    target_compile_definitions(juce PUBLIC JUCE_MODULE_AVAILABLE_juce_${module}=1)
endforeach()

target_include_directories(juce SYSTEM PUBLIC ${JUCE_MODULES_DIR})
target_compile_options(juce PRIVATE -w)
target_compile_definitions(juce PUBLIC
    JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1
    JUCE_STANDALONE_APPLICATION=0
    JUCE_DISPLAY_SPLASH_SCREEN=0 # as its GPL terms allow
    JUCE_USE_CURL=0
    JUCE_WEB_BROWSER=0
    $<$<CONFIG:Debug>:DEBUG=1>)

if(WIN32)
    include(mingw/JuceOnMinGW)
else()
    find_package(PkgConfig REQUIRED)
    find_package(Threads REQUIRED)
    pkg_check_modules(juceLibraries REQUIRED IMPORTED_TARGET freetype2 libjpeg libpng zlib)
    target_link_libraries(juce PRIVATE PkgConfig::juceLibraries Threads::Threads ${CMAKE_DL_LIBS})
endif()
