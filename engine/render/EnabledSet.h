#pragma once
// The components of one type that are enabled on active objects right now, kept up to date by
// the components' own enable, disable and destruction hooks, so the renderer finds its lights,
// shadows and skies each frame without walking the scene. A component calls Add in OnEnable
// and Remove in OnDisable and in its destructor; the order is the order they were enabled.
#include <algorithm>
#include <vector>

namespace engine {

template <typename T>
class EnabledSet {
public:
    // Adds a component (once).
    static void Add(T* component) {
        auto& all = Items();
        if (std::find(all.begin(), all.end(), component) == all.end()) {
            all.push_back(component);
        }
    }
    // Removes a component (nothing when it is not in the set).
    static void Remove(T* component) {
        auto& all = Items();
        all.erase(std::remove(all.begin(), all.end(), component), all.end());
    }
    // The enabled components, in the order they were enabled.
    static const std::vector<T*>& All() { return Items(); }

private:
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
};

}  // namespace engine
