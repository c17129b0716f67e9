#pragma once
// What one line of a mission story is: a speech bubble or an image of either side, or the
// button that ends the story by raising an event.
#include <cstdint>
#include <string>

enum class PlotType : std::int32_t {
    SelfPlot = 0,     // the player's line, on the right
    SelfImage = 1,    // an image on the player's side
    OtherPlot = 2,    // the other side's line, on the left
    OtherImage = 3,   // an image on the other side
    EventButton = 4,  // "caption|EventName": a button raising that event
};

// The number of values.
constexpr int PlotTypeCount = 5;

// The value's name, e.g. "OtherPlot"; the number as text for a value outside the table.
std::string ToString(PlotType type);
// Reads a value by its exact name; false (out untouched) for any other text.
bool EnumFromName(const std::string& name, PlotType& out);
