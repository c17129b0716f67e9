// artgen: draws every sprite of ScopeForge from code into a folder (the build runs it into its
// generated/Sprites).
//
//   artgen --out DIR [--only PREFIX] [--sheets DIR] [--threads N]
//
// Writes DIR/<path>.png for each sprite (resource paths are "Sprites/…" without extension),
// DIR/<path>.meta.json {"border":[left,bottom,right,top]} for sliced ones, and DIR/index.json
// listing them all. --sheets also writes review contact sheets. Nothing is read from disk but
// the system font DejaVu Sans Bold (for drawn words and digits).
//
// The sprites (names are a contract with the game's templates and data):
//   Sprites/Logo                                 512×512
//   Sprites/Weapons/Weapon1 … Weapon40           256×256, muzzle to the right, transparent;
//     pistols 1–5, SMGs 6–10, shotguns 11–15, assault rifles 16–20, marksman rifles 21–25,
//     sniper rifles 26–30, heavy and experimental 31–40; colour tier every five levels:
//     steel, green, blue, purple, orange, red, gold, prismatic.
//   Sprites/Icons/…                              128×128: Coin, Diamond, Lock, Padlock, Bin,
//     GiftBox, Hand (finger tip at about (40, 12)), Equip, Boost, Gear, Clock, Play, Check,
//     Trophy, AutoMerge, DailyDiamond, Pause, Hint, Close, Back, Next, Replay, Sound, Music,
//     Vibration, Star, Skull, Headshot
//   Sprites/UI/… (sliced unless noted): ButtonOrange, ButtonBlue, ButtonGreen, ButtonGrey,
//     ButtonRed (12 px bottom lip), RoundButton (not sliced), Panel, TitleBar (white, tinted by
//     the template), Backdrop (white, tinted), BarBack, BarFill, Frame, FrameBlue, FrameRed,
//     CellSlot, CellSlotGold, Badge (not sliced), CornerBadge, Rays (512×512, not sliced),
//     BubbleLeft, BubbleRight, Strip, White (8×8), Circle (white, not sliced), StageBadge,
//     StageBadgeDone, StageBadgeLocked, StageBadgeCurrent (not sliced), ProgressBack,
//     ProgressFill
//   Sprites/Backgrounds/Workshop, CityNight, CityDay, Briefing   540×960 (cover the screen)
//   Sprites/Plot/Portrait1 … Portrait6           256×256
//   Sprites/Plot/Photo1 … Photo4                 384×256: car, building, target, map
//   Sprites/Scope/Overlay                        1080×1920, transparent lens of radius 500
//   Sprites/Scope/Crosshair                      1024×1024; SmallCrosshair 128×128;
//   Sprites/Scope/CancelZone                     256×256
//   Sprites/Effects/MuzzleFlash 256×256, Blood 128×128, Smoke 128×128, Spark 64×64, Shard 64×64
//   Sprites/World/…                              the mission world's tiling textures, window
//     panes, the shop-sign atlas and billboard posters (see art/WorldArt.h)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "art/ContactSheet.h"
#include "art/SpriteSet.h"
#include "raster/Font.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: artgen --out DIR [--only PREFIX] [--sheets DIR] [--threads N]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out, only, sheets;
    unsigned threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc) {
            return Usage();
        }
        if (arg == "--out") {
            out = argv[++i];
        } else if (arg == "--only") {
            only = argv[++i];
        } else if (arg == "--sheets") {
            sheets = argv[++i];
        } else if (arg == "--threads") {
            threads = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
        } else {
            return Usage();
        }
    }
    if (out.empty()) {
        return Usage();
    }
    if (!art::Font::Bold().Loaded()) {
        std::fprintf(stderr, "artgen: warning: DejaVu Sans Bold not found; pictures are drawn without words\n");
    }
    const auto start = std::chrono::steady_clock::now();
    const art::SpriteSet set = art::SpriteSet::Game();
    const auto failed = set.Generate(out, threads, only);
    for (const auto& path : failed) {
        std::fprintf(stderr, "artgen: could not write %s\n", path.c_str());
    }
    if (!sheets.empty() && !art::ContactSheet::WriteAll(set, sheets)) {
        std::fprintf(stderr, "artgen: could not write the contact sheets into %s\n", sheets.c_str());
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    std::printf("artgen: %zu sprites into %s in %lld ms\n", set.WithPrefix(only).size(), out.c_str(),
                static_cast<long long>(ms.count()));
    return failed.empty() ? 0 : 1;
}
