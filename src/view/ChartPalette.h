#pragma once

#include "platform/pixels/Surface.h"

namespace pelto::view::chart {

using platform::Color;

// The charts' colours, taken from the classroom's panels: the blackboard
// green of the info panel with its chalk and yellow headings, the colours
// of the high-school ranks for the lines and levels, and the history's
// dark grey cells with their pale text.
inline constexpr Color kBoard = 0x004000;
inline constexpr Color kBoardEdge = 0x4A8A3A;
inline constexpr Color kGuide = 0x2E6A2A;
inline constexpr Color kChalk = 0xF4F0E0;
inline constexpr Color kHeading = 0xFFE27A;
inline constexpr Color kMuted = 0xA8C8A0;

inline constexpr Color kIQ = 0x80FFFF;
inline constexpr Color kAttitude = 0xFF64FF;
inline constexpr Color kMotivation = 0xFFFF80;
inline constexpr Color kRequirement = kChalk;
inline constexpr Color kLate = 0xFFB040;
inline constexpr Color kAbsent = 0xFF6464;
inline constexpr Color kGain = 0x64FF64;
inline constexpr Color kLoss = 0xFF6464;

inline constexpr Color kHistoryBoard = 0x303030;
inline constexpr Color kHistoryEdge = 0x5A5A5A;
inline constexpr Color kHistoryGuide = 0x444444;
inline constexpr Color kHistoryText = 0xAAAAAA;
inline constexpr Color kHistoryTitle = 0xEEFFEE;
inline constexpr Color kBest = 0xF2C230;

// The certificate's paper and its blue header ink.
inline constexpr Color kPaperInk = 0x2A1C18;
inline constexpr Color kHeaderInk = 0x0000FF;

}  // namespace pelto::view::chart
