#pragma once
// The game's named colours, shared by every family of pictures so the set reads as one.
#include "raster/Rgba.h"

namespace art::palette {

inline constexpr Rgba kInk = Rgba::Hex(0x1A1F2B);          // outlines
inline constexpr Rgba kOrange = Rgba::Hex(0xFF8A1F);       // primary buttons
inline constexpr Rgba kBlue = Rgba::Hex(0x3D7BFF);         // secondary buttons, player bubbles
inline constexpr Rgba kGreen = Rgba::Hex(0x2FBF5B);        // video offers, claims
inline constexpr Rgba kGrey = Rgba::Hex(0x8C96A8);         // neutral buttons
inline constexpr Rgba kRed = Rgba::Hex(0xF04646);          // danger, sell bin, badges
inline constexpr Rgba kGold = Rgba::Hex(0xF5C542);         // coins, the equipped cell's rim
inline constexpr Rgba kGoldEdge = Rgba::Hex(0xE08A1E);     // coin edges
inline constexpr Rgba kCyan = Rgba::Hex(0x4FD6F0);         // diamonds
inline constexpr Rgba kPlus = Rgba::Hex(0x7CF29A);         // positive numbers
inline constexpr Rgba kPanel = Rgba::Hex(0xF4F6FA);        // cards
inline constexpr Rgba kSlot = Rgba::Hex(0x3A4458);         // board cells
inline constexpr Rgba kSlotRim = Rgba::Hex(0x56627A);      // board cell rims
inline constexpr Rgba kWorkshopTop = Rgba::Hex(0x1E2533);  // merge background, top
inline constexpr Rgba kWorkshopBottom = Rgba::Hex(0x2B3547);
inline constexpr Rgba kNavy = Rgba::Hex(0x141A2E);         // night sky
inline constexpr Rgba kWhite = Rgba(1, 1, 1, 1);

}  // namespace art::palette
