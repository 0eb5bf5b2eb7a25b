#pragma once
// ALSA's library prints its errors on standard error, about sixteen lines
// when the sound theme is played on a machine without a sound card. The
// program has nothing to tell the user there: it falls back to the bell.

// Silences ALSA's error messages for the rest of the run; does nothing where
// there is no ALSA library.
void SilenceAlsaMessages();
