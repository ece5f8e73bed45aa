/*
 * Plays the performance that was recorded on Linux through the Windows module, and compares the
 * samples and the saved state with the recordings. It then repeats the filtered one with the stack
 * pointer moved off its alignment for calls into the plug-in, and finally reads the version record
 * out of the module's file. The recordings have to be in RECORDINGS_DIR beforehand, and the inline
 * assembly ties the code to 32-bit x86.
 */
#include "tests/support/PluginTest.h"
#include "tests/windows/Performance.h"

#include <windows.h>

#include <bit>
#include <cstring>
#include <fstream>

namespace
{

std::string recordedOnLinux(const std::string& name)
{
    // Text mode on Windows would turn CR LF pairs into LF and stop at a 0x1A byte, both of which
    // can occur in samples.
    std::ifstream file(RECORDINGS_DIR "/" + name, std::ios::binary);
    EXPECT_TRUE(file) << "no recording named " << name;
    return {std::istreambuf_iterator(file), {}};
}

void expectLinuxPerformance(Instrument& plugin, bool withFilters)
{
    const std::string name = withFilters ? "filtered" : "plain";
    const auto bytes = recordedOnLinux(name + ".samples");
    host::Samples expected(bytes.size() / sizeof(float));
    std::memcpy(expected.data(), bytes.data(), expected.size() * sizeof(float));
    // Two silent performances would match as well, so the recording has to be audible before a
    // comparison means anything.
    ASSERT_GT(peak(expected), 0.1);

    // A gliding filter hears the last bit of every sine and cosine, where the C libraries may differ.
    EXPECT_TRUE(sameSamples(perform(plugin, withFilters), expected, withFilters ? 1e-6f : 0));
    // Has to follow perform, since the recorded state holds the settings that the performance ends
    // on.
    EXPECT_EQ(plugin.saveState(), recordedOnLinux(name + ".state"));

    Instrument reopened;
    reopened.restoreState(recordedOnLinux(name + ".state"));
    EXPECT_EQ(reopened.values(), plugin.values());
}

/** Calls a C function of up to six arguments, from a stack that has been moved off its alignment. */
template <int skewBytes, class Function>
intptr_t callSkewed(Function* function, auto... arguments)
{
    // Each argument has to be four bytes wide for bit_cast, and a float travels as its bit
    // pattern. Words without an argument are zero.
    const std::array<uint32_t, 6> words{std::bit_cast<uint32_t>(arguments)...};
    const uint32_t* first = words.data();
    auto functionThenResult = reinterpret_cast<intptr_t>(function);

    // The callee preserves esi, so it can hold the old stack pointer across the call. The words
    // are pushed last to first, which leaves the first argument at the lowest address, as cdecl
    // wants. All six are pushed whatever the function takes; restoring esp from esi drops them
    // together with the skew.
    asm volatile("mov %%esp, %%esi \n and $-16, %%esp \n sub %2, %%esp \n"
                 "push 20(%1) \n push 16(%1) \n push 12(%1) \n push 8(%1) \n push 4(%1) \n push (%1) \n"
                 "call *%0 \n mov %%esi, %%esp"
                 : "+a"(functionThenResult), "+c"(first)
                 : "i"(skewBytes)
                 : "edx", "esi", "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "memory",
                   "cc");
    return functionThenResult;
}

template <int skewBytes>
void expectLinuxPerformanceFromSkewedStack()
{
    Instrument plugin;
    auto& effect = *plugin.effect;
    // Copied before the pointers are replaced, or the lambdas would end up calling themselves. It
    // is static because only a lambda without captures converts to a plain function pointer, and
    // each skew has its own copy.
    static const Vst2::AEffect straight = effect;
    effect.dispatcher = [](auto... all) { return callSkewed<skewBytes>(straight.dispatcher, all...); };
    effect.setParameter = [](auto... all) { callSkewed<skewBytes>(straight.setParameter, all...); };
    effect.processReplacing = [](auto... all) { callSkewed<skewBytes>(straight.processReplacing, all...); };
    expectLinuxPerformance(plugin, true);
}

} // namespace

TEST(Windows, PlaysAndSavesLikeLinux)
{
    for (const bool withFilters : {false, true})
    {
        Instrument plugin;
        expectLinuxPerformance(plugin, withFilters);
    }
}

TEST(Windows, PlaysOnAStackAlignedToOnlyFourBytes)
{
    // The six pushed words take 24 bytes, so skews of 0, 4, 8 and 12 make the call at 8, 4, 0 and
    // 12 bytes past a multiple of 16: every position that a stack aligned to four bytes can have.
    expectLinuxPerformanceFromSkewedStack<0>();
    expectLinuxPerformanceFromSkewedStack<4>();
    expectLinuxPerformanceFromSkewedStack<8>();
    expectLinuxPerformanceFromSkewedStack<12>();
}

TEST(Windows, CarriesItsVersionRecord)
{
    std::vector<char> record(GetFileVersionInfoSizeA(MODULE_PATH, nullptr));
    ASSERT_TRUE(GetFileVersionInfoA(MODULE_PATH, 0, record.size(), record.data()));

    void* value = nullptr;
    UINT size = 0;
    // The pointer that comes back leads into record, which therefore has to stay alive and
    // unchanged while value is read.
    ASSERT_TRUE(VerQueryValueA(record.data(), "\\", &value, &size));
    const auto& fixed = *static_cast<VS_FIXEDFILEINFO*>(value);
    // The high word of 0x10000 is 1 and the low word 0, so the file version reads 1.0.0.0. The
    // binary product version is expected to be zero, although its text below is 1.0.0.
    EXPECT_EQ(std::pair(fixed.dwFileVersionMS, fixed.dwFileVersionLS), std::pair(0x10000ul, 0ul));
    EXPECT_EQ(std::pair(fixed.dwProductVersionMS, fixed.dwProductVersionLS), std::pair(0ul, 0ul));

    const std::pair<std::string, const char*> texts[]{{"FileVersion", "1.0.0"},
                                                      {"ProductVersion", "1.0.0"},
                                                      {"CompanyName", "Dunvarra"},
                                                      {"ProductName", "Mivane"},
                                                      {"FileDescription", "Mivane"}};

    for (const auto& [key, text] : texts)
    {
        ASSERT_TRUE(
            VerQueryValueA(record.data(), ("\\StringFileInfo\\040904E4\\" + key).c_str(), &value, &size));
        EXPECT_STREQ(static_cast<const char*>(value), text);
    }
}
