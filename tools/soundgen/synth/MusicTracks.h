#pragma once
// The three music tracks, each a seamless loop of more than 20 seconds: the merge workshop's
// upbeat groove, the briefing screens' tense pad, and the missions' suspenseful pulse.
#include "dsp/Wave.h"

namespace soundgen {

class MusicTracks {
public:
    // 120 BPM in F major, 12 bars (24 s): drums, bass, marimba, a whistled tune, workshop clinks.
    static Wave MergeBg();
    // 84 BPM in D minor, 8 bars (22.9 s): slow pads over a pedal, a muted pulse and radar pings.
    static Wave InforBg();
    // 90 BPM in E minor, 8 bars (21.3 s): a sixteenth-note pulse, heartbeat kicks, dark strings.
    static Wave ShootBg();
};

}  // namespace soundgen
