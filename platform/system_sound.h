#pragma once
// How each system plays the two sounds.
#include "sound.h"

// False when the system refused the sound.
bool PlaySystemSound(Sound sound);

#ifdef _WIN32
// The MessageBeep type of each sound: the default beep and the
// information sound of the Windows sound scheme.
unsigned MessageBeepType(Sound sound);
#endif
