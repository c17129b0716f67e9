#pragma once
// The program: command-line flags, start-up of the engine and the game, and the choice between
// a real window, a headless demo and an automation script.
class GameApp {
public:
    // Runs the program and returns its exit status.
    static int Main(int argc, char** argv);
};
