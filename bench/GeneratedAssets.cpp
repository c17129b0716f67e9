// The benchmarks find the build's generated sprites and sounds after the authored assets, as
// the game binary does (set once, before any benchmark runs).
#include "engine/resources/Resources.h"

namespace {

const bool generatedRootSet = [] {
    engine::Resources::SetGeneratedRoot(SCOPEFORGE_GENERATED_DIR);
    return true;
}();

}  // namespace
