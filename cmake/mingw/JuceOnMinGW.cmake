# What Debian's JUCE needs in order to build with 32-bit MinGW.

enable_language(RC)

# A whole JUCE module in one object file has more sections than the plain format can count.
target_compile_options(juce PRIVATE -Wa,-mbig-obj)

set_source_files_properties(${JUCE_MODULES_DIR}/juce_gui_basics/juce_gui_basics.cpp
    PROPERTIES COMPILE_OPTIONS "-include;${CMAKE_CURRENT_LIST_DIR}/UseCompilersUuidof.h")

# Debian strips JUCE of its image codecs and has none for MinGW. The native headers are portable, so
# offer them alone, away from the other Linux headers, and let NoImageCodecs.cpp stand in for the code.
set(codecHeaders ${PROJECT_BINARY_DIR}/codec-headers)
file(GLOB multiarchIncludeDirs /usr/include/*-linux-gnu)
file(MAKE_DIRECTORY ${codecHeaders})

foreach(header IN ITEMS png.h pngconf.h pnglibconf.h jpeglib.h jconfig.h jmorecfg.h jpegint.h jerror.h)
    find_file(native_${header} ${header}
        PATHS /usr/include ${multiarchIncludeDirs} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    file(CREATE_LINK ${native_${header}} ${codecHeaders}/${header} SYMBOLIC)
endforeach()

target_include_directories(juce SYSTEM PRIVATE ${codecHeaders})

add_library(no_image_codecs STATIC ${CMAKE_CURRENT_LIST_DIR}/NoImageCodecs.cpp)
target_link_libraries(no_image_codecs PRIVATE project_options)

target_link_libraries(juce PRIVATE
    no_image_codecs z
    comdlg32 dxgi gdi32 imm32 ole32 oleaut32 rpcrt4 shlwapi uuid version wininet winmm ws2_32 wsock32)
