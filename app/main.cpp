// The ScopeForge binary: parses the command line and runs the game, windowed or scripted.
#include "app/GameApp.h"

int main(int argc, char** argv) { return GameApp::Main(argc, argv); }
