#pragma once

#include <array>
#include <cstddef>

namespace mivane
{

/** One row of the parameter table: which control of which part of the instrument a parameter is. */
struct Parameter
{
    enum class Control
    {
        detune,
        shape,
        filterType,
        filterCut,
        filterRes,
        fineTune
    };

    const char* name;
    Control control;
    std::size_t section; // 0 to 2 for the oscillators, or globalSection
};

inline constexpr std::size_t numOscillators = 3;
inline constexpr std::size_t globalSection = numOscillators;

/** Hosts record automation by index and saved states go by name: neither may ever change. */
inline constexpr auto parameterTable = []
{
    using enum Parameter::Control;
    return std::to_array<Parameter>({
        {"Osc1 Detune", detune, 0},
        {"Osc2 Detune", detune, 1},
        {"Osc3 Detune", detune, 2},
        {"Osc1 Shape", shape, 0},
        {"Osc2 Shape", shape, 1},
        {"Osc3 Shape", shape, 2},
        {"Global Filter Type", filterType, globalSection},
        {"Global Filter Cut", filterCut, globalSection},
        {"Global Filter Res", filterRes, globalSection},
        {"Osc1 Filter Type", filterType, 0},
        {"Osc1 Filter Cut", filterCut, 0},
        {"Osc1 Filter Res", filterRes, 0},
        {"Osc2 Filter Type", filterType, 1},
        {"Osc2 Filter Cut", filterCut, 1},
        {"Osc2 Filter Res", filterRes, 1},
        {"Osc3 Filter Type", filterType, 2},
        {"Osc3 Filter Cut", filterCut, 2},
        {"Osc3 Filter Res", filterRes, 2},
        {"Osc1 Fine Tune", fineTune, 0},
        {"Osc2 Fine Tune", fineTune, 1},
        {"Osc3 Fine Tune", fineTune, 2},
    });
}();

inline constexpr int numParameters = static_cast<int>(parameterTable.size());

/** Null for an index outside the table. */
constexpr const Parameter* parameterAt(int index)
{
    return index >= 0 && index < numParameters ? &parameterTable[static_cast<std::size_t>(index)] : nullptr;
}

} // namespace mivane
