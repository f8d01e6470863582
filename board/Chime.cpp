/*
 * Sounds sndRegSuccess only while mGlobals::bSoundOn is set, either starting it and returning or
 * waiting for it to end and reporting whether the window is still open.
 */
#include "board/Chime.h"

#include "app/mGlobals.h"
#include "assets/Resources.h"
#include "framework/audio/Sound.h"

void PlayChime() {
    if (mGlobals::bSoundOn) sndRegSuccess().Play();
}

bool ChimeThenGoOn(const fw::Window& window) {
    if (!mGlobals::bSoundOn) return true;
    const fw::Sound chime = sndRegSuccess();
    chime.Play();
    fw::WaitUntilSoundEnds(chime);
    return window.IsOpen();
}
