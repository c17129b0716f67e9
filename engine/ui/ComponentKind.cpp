/*
 * Maps a component to a bit set of UI roles. The first component of a concrete type goes through a
 * series of dynamic_casts, and the result is kept in a static list that later lookups search by
 * type.
 */
#include "engine/ui/ComponentKind.h"

#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/ISubmitHandler.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// A class may play several roles, so the bits accumulate. A new role needs its bit in the enum and
// a cast here, or lookups for it find nothing.
unsigned Classify(const Component& c) {
    const Component* p = &c;
    unsigned bits = 0;
    bits |= dynamic_cast<const RectTransform*>(p) ? ComponentKind::kRect : 0u;
    bits |= dynamic_cast<const Graphic*>(p) ? ComponentKind::kGraphic : 0u;
    bits |= dynamic_cast<const CanvasGroup*>(p) ? ComponentKind::kCanvasGroup : 0u;
    bits |= dynamic_cast<const RectMask2D*>(p) ? ComponentKind::kRectMask : 0u;
    bits |= dynamic_cast<const Canvas*>(p) ? ComponentKind::kCanvas : 0u;
    bits |= dynamic_cast<const IPointerDownHandler*>(p) ? ComponentKind::kPointerDown : 0u;
    bits |= dynamic_cast<const IPointerUpHandler*>(p) ? ComponentKind::kPointerUp : 0u;
    bits |= dynamic_cast<const IPointerClickHandler*>(p) ? ComponentKind::kPointerClick : 0u;
    bits |= dynamic_cast<const ISubmitHandler*>(p) ? ComponentKind::kSubmit : 0u;
    bits |= dynamic_cast<const IDragHandler*>(p) ? ComponentKind::kDrag : 0u;
    return bits;
}
}  // namespace

unsigned ComponentKind::Of(const Component& component) {
    // A handful of concrete types: a short list searched by identity beats any hashing.
    static std::vector<std::pair<const std::type_info*, unsigned>> known;
    // typeid on a polymorphic reference yields the dynamic type, so a derived class gets its own
    // entry.
    const std::type_info* type = &typeid(component);
    for (const auto& [t, bits] : known) {
        if (t == type) {
            return bits;
        }
    }
    const unsigned bits = Classify(component);
    // Types with no role are stored too, with 0, which spares them the casts next time.
    known.emplace_back(type, bits);
    return bits;
}

}  // namespace engine
