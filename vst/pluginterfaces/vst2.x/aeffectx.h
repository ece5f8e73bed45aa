/*
 * Lays out the events, transport state, pins and speaker arrangements that host and plug-in hand
 * each other by pointer. The two are compiled separately, so field order, widths and padding are
 * the contract, and moving one field misplaces those after it. The fixed-width types must be
 * declared before inclusion, because a system header included here would land in the enclosing
 * namespace.
 */
#pragma once

// Our own declarations of the VST 2.4 binary interface, second half: the records that the calls carry.

// clang-format off
enum { kVstMidiType = 1, kVstSysExType = 6 };
struct VstEvent { int32_t type, byteSize, deltaFrames, flags; char body[16]; };
struct VstEvents { int32_t numEvents; intptr_t unused; VstEvent* events[2]; }; // or as many as numEvents says
// Fills the same 32 bytes as VstEvent: 24 of integers plus 8 of chars, against 16 plus body.
struct VstMidiEvent { int32_t type, byteSize, deltaFrames, flags, noteLength, noteOffset;
                      char midiData[4], detune, noteOffVelocity, unused[2]; };
// With 64-bit pointers sysexDump starts at byte 32, past the end of a VstEvent, so copying this
// record as one loses the pointer.
struct VstMidiSysexEvent { int32_t type, byteSize, deltaFrames, flags, dumpBytes;
                           intptr_t resvd1; char* sysexDump; intptr_t resvd2; };

struct VstTimeInfo { double samplePos, sampleRate, nanoSeconds, ppqPos, tempo, barStartPos, cycleStartPos, cycleEndPos;
                     int32_t timeSigNumerator, timeSigDenominator, smpteOffset, smpteFrameRate, unused, flags; };
// Combined in VstTimeInfo's flags: playing with a valid tempo is 2 + 1024 = 1026.
enum { kVstTransportPlaying = 1 << 1, kVstTransportCycleActive = 1 << 2, kVstTransportRecording = 1 << 3,
       kVstNanosValid = 1 << 8, kVstPpqPosValid = 1 << 9, kVstTempoValid = 1 << 10, kVstBarsValid = 1 << 11,
       kVstCyclePosValid = 1 << 12, kVstTimeSigValid = 1 << 13, kVstSmpteValid = 1 << 14, kVstClockValid = 1 << 15 };
// Numbering jumps from 7 to 10, so these values can't index a dense table.
enum { kVstSmpte24fps = 0, kVstSmpte25fps, kVstSmpte2997fps, kVstSmpte30fps, kVstSmpte2997dfps, kVstSmpte30dfps,
       kVstSmpteFilm16mm, kVstSmpteFilm35mm, kVstSmpte239fps = 10, kVstSmpte249fps, kVstSmpte599fps, kVstSmpte60fps };

enum { kVstMaxLabelLen = 64, kVstMaxShortLabelLen = 8 };
enum { kVstPinIsActive = 1, kVstPinIsStereo = 2, kVstPinUseSpeaker = 4 };
struct VstPinProperties { char label[kVstMaxLabelLen]; int32_t flags, arrangementType;
                          char shortLabel[kVstMaxShortLabelLen], padding[48]; };

struct VstSpeakerProperties { char positionAndName[80]; int32_t type; char padding[28]; };
struct VstSpeakerArrangement { int32_t type, numChannels; VstSpeakerProperties speakers[8]; };
enum { kSpeakerL = 1, kSpeakerR, kSpeakerC, kSpeakerLfe, kSpeakerLs, kSpeakerRs, kSpeakerLc, kSpeakerRc, kSpeakerS,
       kSpeakerSl, kSpeakerSr, kSpeakerTm, kSpeakerTfl, kSpeakerTfc, kSpeakerTfr, kSpeakerTrl, kSpeakerTrc, kSpeakerTrr,
       kSpeakerLfe2 };
// Counts up from -2, which makes mono 0: a zeroed type means mono, not empty.
enum { kSpeakerArrUserDefined = -2, kSpeakerArrEmpty, kSpeakerArrMono, kSpeakerArrStereo, kSpeakerArrStereoSurround,
       kSpeakerArrStereoCenter, kSpeakerArrStereoSide, kSpeakerArrStereoCLfe, kSpeakerArr30Cine, kSpeakerArr30Music,
       kSpeakerArr31Cine, kSpeakerArr31Music, kSpeakerArr40Cine, kSpeakerArr40Music, kSpeakerArr41Cine,
       kSpeakerArr41Music, kSpeakerArr50, kSpeakerArr51, kSpeakerArr60Cine, kSpeakerArr60Music, kSpeakerArr61Cine,
       kSpeakerArr61Music, kSpeakerArr70Cine, kSpeakerArr70Music, kSpeakerArr71Cine, kSpeakerArr71Music,
       kSpeakerArr80Cine, kSpeakerArr80Music, kSpeakerArr81Cine, kSpeakerArr81Music, kSpeakerArr102 };
// clang-format on
