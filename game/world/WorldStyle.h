#pragma once
// Small choices shared by the world's generators: which walls of a building get windows, and
// the look of a sign (which glowing material its face takes).
#include <string>

// Which walls of a building carry window grids (the back of a street row is rarely seen).
enum class WindowSides { Front, FrontAndSides, All };
// Reads "Front", "FrontAndSides" or "All".
bool EnumFromName(const std::string& name, WindowSides& out);

// The face of a sign: cyan or pink neon letters, or warm lit letters.
enum class SignStyle { Cyan, Pink, Warm };
// Reads "Cyan", "Pink" or "Warm".
bool EnumFromName(const std::string& name, SignStyle& out);
// The shared material of a sign style ("Materials/World/NeonCyan", ...).
std::string SignMaterialPath(SignStyle style);
