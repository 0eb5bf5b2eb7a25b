// Plays the information sound once. Run by CTest, which fails it on any
// "ALSA lib" line: a machine without a sound card gets the bell, and
// nothing on standard error.
#include <QApplication>

#include "sound.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    InformationSound();
    return 0;
}
