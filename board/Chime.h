#pragma once
// The chime of a card turn, of Begin and of the play-again sign: it sounds only while sound
// effects are on.
#include "framework/ui/Window.h"

// Starts the chime and returns at once.
void PlayChime();

// Plays the chime and waits until it has ended, letting the event loop run; with sound effects off
// it returns at once. False when the window has been closed meanwhile (the run was quit during
// the chime): the caller then goes no further.
bool ChimeThenGoOn(const fw::Window& window);
