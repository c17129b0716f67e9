// Checks the screenshots of the windowed scenarios without golden images: sizes, and simple
// facts about where things must differ.
//
//     screenshot_check splash W H EARLY.png LATE.png
//         both W×H; in LATE the logo region (the screen's centre) stands out from the
//         background corner, and more than it did in EARLY (the logo fades in).
//     screenshot_check scene W H SHOT.png
//         W×H; the spotlight's opening (the screen's centre) is brighter than the covered
//         corners, and the picture is not one flat colour.
//     screenshot_check scope W H CLOSED.png OPEN.png
//         both W×H; with the scope open the screen's edge beside the lens is black while the
//         lens itself shows the scene; with it closed that edge shows the scene too.
//     screenshot_check daynight W H DAY.png NIGHT.png
//         both W×H and drawn scenes (many colours); by day the top is a blue sky that
//         changes toward the horizon; by night the top is darker and still blue, the whole
//         picture darker than by day, with warm glowing spots (lit windows, lamps).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include <stb_image.h>

namespace {

struct Picture {
    int w = 0;
    int h = 0;
    unsigned char* rgb = nullptr;
    ~Picture() { stbi_image_free(rgb); }
};

bool Load(const char* file, int w, int h, Picture& out) {
    int channels = 0;
    out.rgb = stbi_load(file, &out.w, &out.h, &channels, 3);
    if (out.rgb == nullptr) {
        std::fprintf(stderr, "%s: cannot read the picture\n", file);
        return false;
    }
    if (out.w != w || out.h != h) {
        std::fprintf(stderr, "%s: %dx%d, expected %dx%d\n", file, out.w, out.h, w, h);
        return false;
    }
    return true;
}

// Mean colour of a box given in fractions of the picture (top-left origin).
void Mean(const Picture& p, double x0, double y0, double x1, double y1, double out[3]) {
    out[0] = out[1] = out[2] = 0.0;
    long n = 0;
    for (int y = static_cast<int>(y0 * p.h); y < static_cast<int>(y1 * p.h); ++y) {
        for (int x = static_cast<int>(x0 * p.w); x < static_cast<int>(x1 * p.w); ++x) {
            const unsigned char* px = p.rgb + (static_cast<long>(y) * p.w + x) * 3;
            for (int c = 0; c < 3; ++c) {
                out[c] += px[c];
            }
            ++n;
        }
    }
    for (int c = 0; c < 3; ++c) {
        out[c] /= static_cast<double>(n > 0 ? n : 1);
    }
}

// Mean absolute difference (0..255) between the pixels of the centre box and the corner's colour.
double CentreContrast(const Picture& p) {
    double corner[3];
    Mean(p, 0.01, 0.01, 0.05, 0.05, corner);
    double sum = 0.0;
    long n = 0;
    for (int y = static_cast<int>(0.40 * p.h); y < static_cast<int>(0.52 * p.h); ++y) {
        for (int x = static_cast<int>(0.35 * p.w); x < static_cast<int>(0.65 * p.w); ++x) {
            const unsigned char* px = p.rgb + (static_cast<long>(y) * p.w + x) * 3;
            sum += (std::fabs(px[0] - corner[0]) + std::fabs(px[1] - corner[1]) + std::fabs(px[2] - corner[2])) / 3.0;
            ++n;
        }
    }
    return sum / static_cast<double>(n > 0 ? n : 1);
}

double Brightness(const double c[3]) { return 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]; }

int Splash(int w, int h, const char* earlyFile, const char* lateFile) {
    Picture early;
    Picture late;
    if (!Load(earlyFile, w, h, early) || !Load(lateFile, w, h, late)) {
        return 1;
    }
    const double before = CentreContrast(early);
    const double after = CentreContrast(late);
    std::printf("logo contrast against the background: %.1f early, %.1f late\n", before, after);
    if (after < 20.0) {
        std::fprintf(stderr, "%s: the logo region does not stand out from the background\n", lateFile);
        return 1;
    }
    if (after < before + 10.0) {
        std::fprintf(stderr, "the logo did not fade in between %s and %s\n", earlyFile, lateFile);
        return 1;
    }
    return 0;
}

int Scene(int w, int h, const char* file) {
    Picture p;
    if (!Load(file, w, h, p)) {
        return 1;
    }
    double opening[3];
    double cornerTop[3];
    double cornerBottom[3];
    Mean(p, 0.45, 0.47, 0.55, 0.53, opening);
    Mean(p, 0.02, 0.02, 0.10, 0.06, cornerTop);
    Mean(p, 0.02, 0.80, 0.12, 0.86, cornerBottom);
    std::printf("brightness: opening %.1f, covered %.1f and %.1f\n", Brightness(opening), Brightness(cornerTop),
                Brightness(cornerBottom));
    if (Brightness(opening) < Brightness(cornerTop) + 15.0 || Brightness(opening) < Brightness(cornerBottom) + 15.0) {
        std::fprintf(stderr, "%s: the spotlight's opening is not brighter than the covered screen\n", file);
        return 1;
    }
    std::set<long> colours;
    for (long i = 0; i < static_cast<long>(p.w) * p.h; i += 97) {
        const unsigned char* px = p.rgb + i * 3;
        colours.insert((px[0] >> 3) << 10 | (px[1] >> 3) << 5 | (px[2] >> 3));
    }
    std::printf("distinct colours (5 bits a channel, sampled): %zu\n", colours.size());
    if (colours.size() < 50) {
        std::fprintf(stderr, "%s: too few colours for a drawn scene\n", file);
        return 1;
    }
    return 0;
}

int Scope(int w, int h, const char* closedFile, const char* openFile) {
    Picture closed;
    Picture open;
    if (!Load(closedFile, w, h, closed) || !Load(openFile, w, h, open)) {
        return 1;
    }
    double edgeClosed[3];
    double edgeOpen[3];
    double lens[3];
    Mean(closed, 0.0, 0.40, 0.02, 0.60, edgeClosed);
    Mean(open, 0.0, 0.40, 0.02, 0.60, edgeOpen);
    Mean(open, 0.30, 0.36, 0.45, 0.46, lens);
    std::printf("brightness: edge %.1f closed, %.1f open; lens %.1f\n", Brightness(edgeClosed), Brightness(edgeOpen),
                Brightness(lens));
    if (Brightness(edgeOpen) > 12.0) {
        std::fprintf(stderr, "%s: the scope's vignette does not darken the screen's edge\n", openFile);
        return 1;
    }
    if (Brightness(lens) < 40.0 || Brightness(edgeClosed) < 40.0) {
        std::fprintf(stderr, "the scene does not show through the lens or the closed scope\n");
        return 1;
    }
    return 0;
}

size_t DistinctColours(const Picture& p) {
    std::set<long> colours;
    for (long i = 0; i < static_cast<long>(p.w) * p.h; i += 97) {
        const unsigned char* px = p.rgb + i * 3;
        colours.insert((px[0] >> 3) << 10 | (px[1] >> 3) << 5 | (px[2] >> 3));
    }
    return colours.size();
}

int DayNight(int w, int h, const char* dayFile, const char* nightFile) {
    Picture day;
    Picture night;
    if (!Load(dayFile, w, h, day) || !Load(nightFile, w, h, night)) {
        return 1;
    }
    int failures = 0;
    auto fail = [&](const char* file, const char* what) {
        std::fprintf(stderr, "%s: %s\n", file, what);
        ++failures;
    };
    double dayTop[3];
    double dayLower[3];
    double nightTop[3];
    double dayAll[3];
    double nightAll[3];
    Mean(day, 0.0, 0.0, 1.0, 0.03, dayTop);
    Mean(day, 0.0, 0.08, 1.0, 0.11, dayLower);
    Mean(night, 0.0, 0.0, 1.0, 0.03, nightTop);
    Mean(day, 0.0, 0.0, 1.0, 1.0, dayAll);
    Mean(night, 0.0, 0.0, 1.0, 1.0, nightAll);
    long warm = 0;
    for (long i = 0; i < static_cast<long>(night.w) * night.h; ++i) {
        const unsigned char* px = night.rgb + i * 3;
        const double c[3] = {static_cast<double>(px[0]), static_cast<double>(px[1]), static_cast<double>(px[2])};
        warm += (Brightness(c) > 140.0 && px[0] > px[2] + 40) ? 1 : 0;
    }
    const double warmShare = static_cast<double>(warm) / (static_cast<double>(night.w) * night.h);
    std::printf("day: sky top %.0f %.0f %.0f, lower %.0f %.0f %.0f, mean brightness %.1f, %zu colours\n", dayTop[0],
                dayTop[1], dayTop[2], dayLower[0], dayLower[1], dayLower[2], Brightness(dayAll), DistinctColours(day));
    std::printf("night: sky top %.0f %.0f %.0f, mean brightness %.1f, warm glow %.2f %%, %zu colours\n", nightTop[0],
                nightTop[1], nightTop[2], Brightness(nightAll), warmShare * 100.0, DistinctColours(night));
    if (!(dayTop[2] > dayTop[0] + 20.0 && Brightness(dayTop) > 110.0)) {
        fail(dayFile, "the top is not a day sky (bright and blue)");
    }
    const double gradient = std::fabs(dayTop[0] - dayLower[0]) + std::fabs(dayTop[1] - dayLower[1]) +
                            std::fabs(dayTop[2] - dayLower[2]);
    if (gradient < 6.0) {
        fail(dayFile, "the sky does not change toward the horizon");
    }
    if (!(nightTop[2] >= nightTop[0] && Brightness(nightTop) < Brightness(dayTop) * 0.5)) {
        fail(nightFile, "the top is not a night sky (dark and blue)");
    }
    if (Brightness(nightAll) > Brightness(dayAll) * 0.7) {
        fail(nightFile, "the night is not darker than the day");
    }
    if (warmShare < 0.003) {
        fail(nightFile, "nothing glows warm at night");
    }
    if (DistinctColours(day) < 50 || DistinctColours(night) < 50) {
        fail(dayFile, "too few colours for a drawn scene");
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "splash" && argc == 6) {
        return Splash(std::atoi(argv[2]), std::atoi(argv[3]), argv[4], argv[5]);
    }
    if (mode == "scene" && argc == 5) {
        return Scene(std::atoi(argv[2]), std::atoi(argv[3]), argv[4]);
    }
    if (mode == "scope" && argc == 6) {
        return Scope(std::atoi(argv[2]), std::atoi(argv[3]), argv[4], argv[5]);
    }
    if (mode == "daynight" && argc == 6) {
        return DayNight(std::atoi(argv[2]), std::atoi(argv[3]), argv[4], argv[5]);
    }
    std::fprintf(stderr, "usage: screenshot_check splash W H EARLY LATE | scene W H SHOT | scope W H CLOSED OPEN | "
                         "daynight W H DAY NIGHT\n");
    return 2;
}
