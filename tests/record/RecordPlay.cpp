// Plays a short real game in a window (SDL's offscreen driver) with --record, the way a player
// would: every input is a synthetic SDL mouse or window event pushed into the event queue and
// read by the game's own event pump, and frames run at real, uneven time. Two games:
// - merge: quick buys, a drag between two cells, a rewarded video watched to the end and closed
//   on its overlay, a press cancelled by a lost focus, a stall of the game (so the wall clock
//   jumps), then quit;
// - mission: from the board through the story and the briefing into the current mission, a wait
//   until the enemy stands still, a press on his head, a held aim that breathes, a nudge, the
//   shot once the crosshair is on him, a while of what follows, then quit.
//
//     record_play merge|mission DATA_DIR RECORDING [FLAG...]
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "app/GameApp.h"
#include "app/MissionProbes.h"
#include "app/ScriptProbes.h"
#include "app/ScriptTargets.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/GameWindow.h"
#include "engine/platform/ads/AdOverlay.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/SceneManager.h"

namespace {

// Frames after which the driver gives up on a step (about 40 s of play).
constexpr int kStepTimeout = 2400;

// Where a target's screen point is, in window coordinates (pixels from the top-left); false
// when it matches nothing active.
bool WindowPoint(const std::string& target, glm::vec2& out) {
    engine::GameObject* object = ScriptTargets::Resolve(target, true);
    glm::vec2 render;
    if (object == nullptr || !ScriptTargets::ScreenPointOf(object, render)) {
        return false;
    }
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    int ww = 1;
    int wh = 1;
    int dw = 1;
    int dh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    const engine::Letterbox box = engine::GameWindow::Current()->CurrentLetterbox();
    const float dx = static_cast<float>(box.x) + render.x * box.scale;
    const float dyFromTop = static_cast<float>(dh) - (static_cast<float>(box.y) + render.y * box.scale);
    out = {dx * static_cast<float>(ww) / static_cast<float>(dw), dyFromTop * static_cast<float>(wh) / static_cast<float>(dh)};
    return true;
}

void PushButton(bool down, glm::vec2 at) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = static_cast<int>(at.x);
    event.button.y = static_cast<int>(at.y);
    SDL_PushEvent(&event);
}

void PushMotion(glm::vec2 at) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = static_cast<int>(at.x);
    event.motion.y = static_cast<int>(at.y);
    SDL_PushEvent(&event);
}

void PushWindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    SDL_PushEvent(&event);
}

void PushQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

// A step returns true once it is done; it runs once per frame until then.
using Step = std::function<bool()>;

Step Frames(int n) {
    auto left = std::make_shared<int>(n);
    return [left] { return --*left <= 0; };
}

Step Until(std::function<bool()> condition) { return condition; }

// A press on the target, held for a few frames, released on the same point.
std::vector<Step> Tap(const std::string& target) {
    auto at = std::make_shared<glm::vec2>();
    return {Until([target, at] {
                if (!WindowPoint(target, *at)) {
                    return false;
                }
                PushButton(true, *at);
                return true;
            }),
            Frames(3), [at] {
                PushButton(false, *at);
                return true;
            },
            Frames(12)};
}

// A press on a, a move in steps to b (one per frame), a release on b.
std::vector<Step> Drag(const std::string& a, const std::string& b) {
    auto from = std::make_shared<glm::vec2>();
    auto to = std::make_shared<glm::vec2>();
    auto step = std::make_shared<int>(0);
    return {Until([a, from] {
                if (!WindowPoint(a, *from)) {
                    return false;
                }
                PushButton(true, *from);
                return true;
            }),
            Frames(2),
            [b, from, to, step] {
                if (*step == 0 && !WindowPoint(b, *to)) {
                    return false;
                }
                ++*step;
                PushMotion(*from + (*to - *from) * (static_cast<float>(*step) / 8.0f));
                return *step == 8;
            },
            [to] {
                PushButton(false, *to);
                return true;
            },
            Frames(20)};
}

// Taps, one tap at a time with a pause after each, wherever `where` finds a point, until `done`.
Step TapUntil(std::function<bool()> done, std::function<bool(glm::vec2&)> where) {
    auto pressedAt = std::make_shared<glm::vec2>();
    auto held = std::make_shared<int>(-1);
    return [done = std::move(done), where = std::move(where), pressedAt, held] {
        if (*held >= 0) {
            if (++*held == 3) {
                PushButton(false, *pressedAt);
            }
            if (*held < 30) {
                return false;
            }
            *held = -1;
        }
        if (done()) {
            return true;
        }
        if (where(*pressedAt)) {
            PushButton(true, *pressedAt);
            *held = 0;
        }
        return false;
    };
}

// The panel on top of the stack, by type name.
std::string TopPanel() {
    const std::string panels = ScriptProbes::Panels();
    return panels.substr(panels.rfind(' ') + 1);
}

// Taps away whatever the game put up over the merge board (a new weapon, an upgrade offer): done
// once the merge panel is alone again.
Step BackToTheBoard() {
    return TapUntil([] { return ScriptProbes::Panels() == "MergePanel"; },
                    [](glm::vec2& at) {
                        for (const char* button : {"closeBtn", "normalBtn", "getBtn"}) {
                            if (WindowPoint(TopPanel() + "/" + button, at)) {
                                return true;
                            }
                        }
                        return false;
                    });
}

bool Shown(const std::string& target) {
    engine::GameObject* object = ScriptTargets::Resolve(target, true);
    return object != nullptr && object->ActiveInHierarchy();
}

// Taps through the story and the briefing until the mission is being played.
Step IntoTheMission() {
    return TapUntil(
        [] {
            const std::string mission = MissionProbes::Mission();
            return mission.size() > 8 && mission.compare(mission.size() - 8, 8, " playing") == 0;
        },
        [](glm::vec2& at) {
            // The story goes on a line per tap until its button offers the job.
            const std::string top = TopPanel();
            return (top == "InforPanel" && WindowPoint("InforPanel/startBtn", at)) ||
                   (top == "PlotPanel" && (WindowPoint("PlotButtonUi", at) || WindowPoint("PlotPanel", at)));
        });
}

std::vector<Step> MissionPlan() {
    std::vector<Step> plan;
    auto add = [&plan](std::vector<Step> steps) { plan.insert(plan.end(), steps.begin(), steps.end()); };
    plan.push_back(Until([] { return engine::SceneManager::ActiveIndex() == 1 && Shown("MergePanel/startBtn"); }));
    plan.push_back(Frames(30));
    add(Tap("MergePanel/startBtn"));
    plan.push_back(IntoTheMission());
    // The enemy walks to the bakery's door first; the player waits until he stands there.
    auto last = std::make_shared<glm::vec3>(0.0f);
    auto still = std::make_shared<int>(0);
    plan.push_back([last, still] {
        engine::GameObject* enemy = ScriptTargets::Resolve("Enemy1", true);
        if (enemy == nullptr) {
            return false;
        }
        const glm::vec3 now = enemy->GetTransform()->Position();
        *still = now == *last ? *still + 1 : 0;
        *last = now;
        return *still >= 20;
    });
    // The scope opens on the head; the player holds (the aim breathes), nudges the aim and fires
    // when the crosshair is on him (or gives up after two seconds and fires anyway).
    auto at = std::make_shared<glm::vec2>();
    plan.push_back(Until([at] {
        if (!WindowPoint("Enemy1/Hips/Spine/Neck/Head", *at)) {
            return false;
        }
        PushButton(true, *at);
        return true;
    }));
    plan.push_back(Frames(30));
    auto drift = std::make_shared<int>(0);
    plan.push_back([at, drift] {
        PushMotion(*at + glm::vec2(static_cast<float>(++*drift % 2), 0.0f));
        return *drift == 4;
    });
    auto waited = std::make_shared<int>(0);
    plan.push_back([at, waited] {
        engine::GameObject* enemy = ScriptTargets::Resolve("Enemy1", true);
        if ((enemy != nullptr && MissionProbes::AimHolds(enemy)) || ++*waited > 120) {
            PushButton(false, *at);
            return true;
        }
        return false;
    });
    plan.push_back(Frames(150));
    plan.push_back([] {
        PushQuit();
        return true;
    });
    plan.push_back([] { return false; });
    return plan;
}

std::vector<Step> MergePlan() {
    std::vector<Step> plan;
    auto add = [&plan](std::vector<Step> steps) { plan.insert(plan.end(), steps.begin(), steps.end()); };
    plan.push_back(Until([] { return engine::SceneManager::ActiveIndex() == 1 && Shown("quickBuyBtn"); }));
    plan.push_back(Frames(30));
    plan.push_back(BackToTheBoard());
    for (int i = 0; i < 4; ++i) {
        add(Tap("quickBuyBtn"));
    }
    add(Drag("Cell0", "Cell1"));
    plan.push_back(BackToTheBoard());
    add(Tap("multiEarnBtn"));
    plan.push_back(Frames(30));  // the panel's opening animation
    add(Tap("MultiSpeedPanel/videoBtn"));
    // The video plays its five seconds, then the player closes it and collects.
    plan.push_back(Until([] {
        engine::GameObject* overlay = ScriptTargets::Resolve("AdOverlay", true);
        const auto* ad = overlay != nullptr ? overlay->GetComponent<engine::AdOverlay>() : nullptr;
        return ad != nullptr && ad->Remaining() <= 0.0f;
    }));
    add(Tap("AdOverlay/closeBtn"));
    plan.push_back(Frames(20));
    add(Tap("MultiSpeedPanel/closeBtn"));
    plan.push_back(BackToTheBoard());
    // A press that the lost focus of the window cancels.
    auto at = std::make_shared<glm::vec2>();
    plan.push_back(Until([at] {
        if (!WindowPoint("Cell5", *at)) {
            return false;
        }
        PushButton(true, *at);
        return true;
    }));
    plan.push_back(Frames(5));
    plan.push_back([] {
        PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        return true;
    });
    plan.push_back(Frames(5));
    plan.push_back([at] {
        PushButton(false, *at);
        PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
        return true;
    });
    // The game stalls for a second and a half: the next frame is clamped, the clock jumps.
    plan.push_back([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        return true;
    });
    add(Tap("quickBuyBtn"));
    add(Tap("quickBuyBtn"));
    plan.push_back(Frames(20));
    plan.push_back([] {
        PushQuit();
        return true;
    });
    plan.push_back([] { return false; });  // the game quits at its next event pump
    return plan;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string game = argc > 1 ? argv[1] : "";
    if (argc < 4 || (game != "merge" && game != "mission")) {
        std::fprintf(stderr, "usage: record_play merge|mission DATA_DIR RECORDING [FLAG...]\n");
        return 2;
    }
    std::vector<std::string> args = {"scopeforge", "--data-dir", argv[2], "--record", argv[3], "--screen", "540x960"};
    for (int i = 4; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    std::vector<char*> argvOut;
    for (auto& a : args) {
        argvOut.push_back(a.data());
    }

    const std::vector<Step> plan = game == "merge" ? MergePlan() : MissionPlan();
    size_t current = 0;
    int frames = 0;
    int stepFrames = 0;
    bool timedOut = false;
    engine::FrameLoop::AddHook(engine::FramePhase::Render, [&] {
        ++frames;
        if (current >= plan.size() || timedOut) {
            return;
        }
        if (++stepFrames > kStepTimeout) {
            std::fprintf(stderr, "record_play: step %zu never finished (frame %d)\n", current, frames);
            timedOut = true;
            PushQuit();
            return;
        }
        if (plan[current]()) {
            ++current;
            stepFrames = 0;
        }
    });
    const int status = GameApp::Main(static_cast<int>(argvOut.size()), argvOut.data());
    std::printf("record_play: %d frames, game exit %d\n", frames, status);
    return timedOut ? 1 : status;
}
