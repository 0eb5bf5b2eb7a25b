// The two sounds: sent to the test observer when one is set, else played
// by the system.
#include "sound.h"

#include "system_sound.h"

namespace {

std::function<void(Sound)>& Observer()
{
    static std::function<void(Sound)> observer;
    return observer;
}

}  // namespace

void SetSoundObserver(std::function<void(Sound)> observer)
{
    Observer() = std::move(observer);
}

void MakeSound(Sound sound)
{
    if (Observer())
        Observer()(sound);
    else
        PlaySystemSound(sound);
}
