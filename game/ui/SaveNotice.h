#pragma once
// Tells the player what happened to the save: that it was damaged and how many items were
// restored, that it was lost and came back from the backup, or that the game cannot save. The
// store hands each such event out once; the notice shows it in a dark strip over every screen
// for a few seconds of real time, then fades out and removes itself. It takes no taps, so the
// game goes on underneath. Watch, called where the game starts, looks for events every frame.
#include <string>

#include "engine/scene/Component.h"
#include "engine/core/Handle.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

class SaveNotice : public engine::Component {
public:
    const char* TypeName() const override { return "SaveNotice"; }

    // Seconds the notice stays fully shown, then seconds of its fade.
    static constexpr float kShowSeconds = 6.0f;
    static constexpr float kFadeSeconds = 1.0f;

    // Shows the store's waiting event now and, from then on, every later one at the start of
    // the frame after it (the frame hook is added once per program run).
    static void Watch();
    // Shows the store's waiting event, if any; the notice on screen, or null.
    static SaveNotice* ShowPending();
    // The words for an event: "Your save was damaged; 12 items were restored".
    static std::string Message(const engine::KeyValueStore::Notice& notice);

    // Counts the notice's real seconds and fades it out at the end.
    void Update() override;

private:
    // Builds the strip over every scene, or reuses the one on screen with new words.
    static SaveNotice* Show(const std::string& message);

    engine::Handle<engine::Text> text_;
    engine::Handle<engine::CanvasGroup> group_;
    float shown_ = 0.0f;
};
