#pragma once
// What each rewarded-video placement gives, in the words a player reads on the video's screen
// ("Watch to earn ×5 for 200 seconds") instead of the placement's internal name. The desktop's
// video overlays take their titles from here.
#include <string>

class VideoOfferTitles {
public:
    // The title for a placement of Const; a general one for any other.
    static std::string For(const std::string& placement);
};
