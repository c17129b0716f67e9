#pragma once
// Keeps the ALSA library from writing its own diagnostics to standard error ("ALSA lib
// confmisc.c: cannot find card '0'") when SDL probes for a sound card on a machine that has
// none: the game reports a missing device once, in its own words, and plays silently. ALSA is
// reached at run time (SDL loads it the same way), so machines without it are unaffected.
class AlsaQuiet {
public:
    // Installs a silent error handler in ALSA, when ALSA is present; harmless to call twice.
    static void Install();
};
