// The program's entry: the framework's run, with the game's start-up and finaliser.
#include "framework/Runtime.h"

int main(int argc, char** argv) {
    // Until the game's windows exist, the run starts the framework and ends at once.
    return fw::RuntimeRun(argc, argv, [] { fw::Quit(0); }, {});
}
