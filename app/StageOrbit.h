#pragma once
// A free camera for looking at a stage from outside: once the mission scene has placed its
// stage, the main camera circles the stage's centre at a given angle (0 looks from the sniper's
// side, 90 from the right), from 25° above and far enough out to see all of it, and the
// mission HUD and the fog are switched off. Used by the stage preview tool; the game itself
// never runs it.
class StageOrbit {
public:
    // Starts moving the camera every frame, before drawing, to the orbit angle in degrees.
    static void Install(float degrees);
    // Stops it.
    static void Remove();
    // Places the main camera for the current stage now; false when there is no stage yet.
    static bool Apply(float degrees);
};
