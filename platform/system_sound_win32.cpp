// Windows has both sounds as message beeps.
#include "system_sound.h"

#include <windows.h>

unsigned MessageBeepType(Sound sound)
{
    return sound == Sound::Information ? MB_ICONINFORMATION : MB_OK;
}

bool PlaySystemSound(Sound sound)
{
    return MessageBeep(MessageBeepType(sound)) != FALSE;
}
