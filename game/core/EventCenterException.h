#pragma once
// The failure of the event center: handlers of another type on an event, or removing from an
// event that has none. The message names the event and the handler types.
#include <stdexcept>

class EventCenterException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
