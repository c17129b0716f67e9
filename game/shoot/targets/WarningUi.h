#pragma once
// The short warning strip of the merge screen ("No vacancies", "Shortage of coins"): it opens
// vertically out of a line, fades out and removes itself, about 1.4 s in all. The merge game
// creates one from its template and hands it the text; it needs nothing else.
#include <string>

#include "engine/scene/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class WarningUi : public engine::Component {
public:
    const char* TypeName() const override { return "WarningUi"; }

    // Shows text, grows the strip from a line to its designed height in 0.4 s, fades it out
    // over 1 s and destroys it.
    void SetWarning(const std::string& text);
    // Stays the last child of its canvas, so a panel opened after it never covers it.
    void LateUpdate() override;

    engine::Handle<engine::Text> warningTxt;
    engine::Handle<engine::CanvasGroup> group;
    engine::Handle<engine::RectTransform> rect;

private:
    // Fades the group out and then destroys the warning.
    void FadeOut();
};
