// The Windows sounds: which message beep each one is, the test observer,
// and the real MessageBeep calls (under Wine there is no speaker to hear).
#include "sound.h"
#include "system_sound.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(SystemSound, EachSoundHasItsMessageBeep)
{
    EXPECT_EQ(MessageBeepType(Sound::DefaultBeep), static_cast<unsigned>(MB_OK));
    EXPECT_EQ(MessageBeepType(Sound::Information), static_cast<unsigned>(MB_ICONINFORMATION));
}

TEST(SystemSound, ObserverHearsInsteadOfTheSpeaker)
{
    std::vector<Sound> heard;
    SetSoundObserver([&](Sound sound) { heard.push_back(sound); });
    InformationSound();
    DefaultBeep();
    SetSoundObserver(nullptr);
    EXPECT_EQ(heard, (std::vector<Sound>{Sound::Information, Sound::DefaultBeep}));
}

TEST(SystemSound, TheSystemTakesBothSounds)
{
    EXPECT_TRUE(PlaySystemSound(Sound::DefaultBeep));
    EXPECT_TRUE(PlaySystemSound(Sound::Information));
}

}  // namespace
