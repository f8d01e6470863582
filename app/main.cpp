// The program's entry: the framework's run with the game's start-up and finaliser.
#include "app/App.h"
#include "framework/run/Runtime.h"

int main(int argc, char** argv) { return fw::RuntimeRun(argc, argv, _Startup, _Finalise); }
