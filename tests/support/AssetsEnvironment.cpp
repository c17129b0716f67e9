// Every unit-test binary starts with the resource root at the repository's assets folder and
// the generated root at the build's generated folder, as the game binary does, so a test run
// alone finds the same files as in the whole suite.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace {

class AssetsEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        engine::Resources::SetRoot(SCOPEFORGE_ASSETS_DIR);
        engine::Resources::SetGeneratedRoot(SCOPEFORGE_GENERATED_DIR);
        engine::Log::SetEcho(false);
    }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new AssetsEnvironment);

}  // namespace
