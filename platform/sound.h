#pragma once
// The program's two sounds.
#include <functional>

enum class Sound { DefaultBeep, Information };

void MakeSound(Sound sound);
inline void DefaultBeep() { MakeSound(Sound::DefaultBeep); }
inline void InformationSound() { MakeSound(Sound::Information); }

// Test seam: while set, sounds go to the observer instead of the speaker.
void SetSoundObserver(std::function<void(Sound)> observer);
