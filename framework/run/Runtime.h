#pragma once
// The run of the program: start-up, the event loop, quitting and the end of the run.
#include <functional>
#include <string>
#include <vector>

#include "framework/files/Files.h"

namespace fw {

using StartupRoutine = std::function<void()>;
using FinaliserRoutine = std::function<void()>;

// The whole run: starts the desktop and the audio, calls startup (which registers the
// application object and builds the first window), raises the application's Open event before
// any window's Open event, runs the event loop until Quit, calls finaliser, and answers the exit
// code.
int RuntimeRun(int argc, char** argv, const StartupRoutine& startup, const FinaliserRoutine& finaliser);

// Requests the end of the run with that exit code and returns; the run ends once control is back
// in the event loop. Works before the event loop has started.
void Quit(int exitCode = 0);

// The user's quit: closes every open window, so each one's Close event runs, then Quit(0).
void QuitByUser();

// Runs pending events and due timers, except user input, then returns.
void RuntimeBackgroundTask();

// How the desktop names and shows the program, before its first window and its sound: the name of
// the window list, of a window without a title and of the sound server's stream; the desktop entry
// (file name without ".desktop") that a Wayland session takes the icon from; and the icon of every
// window, made of PNG files of several sizes (missing ones are left out, and broken ones with a
// warning).
void SetApplicationIdentity(const std::string& displayName, const std::string& desktopEntry,
                            const std::vector<FolderItem>& iconFiles);

// True from the start of the start-up routine until the application's Open event has run: windows
// built then hold their Open event until after it.
bool InStartup();

}  // namespace fw

namespace fw {

// The pieces of RuntimeRun, for tests that drive a run without entering the event loop.
void RuntimeStart(const StartupRoutine& startup);
bool QuitRequested();
int RequestedExitCode();
// Closes the windows, runs finaliser, drops the application object and forgets the quit request.
void RuntimeEnd(const FinaliserRoutine& finaliser);

}  // namespace fw
