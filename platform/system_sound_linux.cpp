// On Linux the beep is the window system's bell and the information sound
// comes from the freedesktop sound theme when libcanberra is there.
#include "system_sound.h"

#include <QApplication>

#ifdef SUDOKU_HAVE_CANBERRA
#include <canberra.h>

#include "alsa_messages.h"
#endif

namespace {

#ifdef SUDOKU_HAVE_CANBERRA
// One context for the whole run; null when no sound system answered.
ca_context* CanberraContext()
{
    static ca_context* context = [] {
        SilenceAlsaMessages();
        ca_context* c = nullptr;
        if (ca_context_create(&c) != CA_SUCCESS)
            return static_cast<ca_context*>(nullptr);
        ca_context_change_props(c, CA_PROP_APPLICATION_NAME, "Morvasta solver", nullptr);
        return c;
    }();
    return context;
}
#endif

void PlayInformation()
{
#ifdef SUDOKU_HAVE_CANBERRA
    if (ca_context* c = CanberraContext()) {
        if (ca_context_play(c, 0, CA_PROP_EVENT_ID, "dialog-information",
                            CA_PROP_EVENT_DESCRIPTION, "Solved", nullptr) == CA_SUCCESS)
            return;
    }
#endif
    QApplication::beep();
}

}  // namespace

bool PlaySystemSound(Sound sound)
{
    // The bell cannot refuse: X gives no answer to it.
    if (sound == Sound::Information)
        PlayInformation();
    else
        QApplication::beep();
    return true;
}
