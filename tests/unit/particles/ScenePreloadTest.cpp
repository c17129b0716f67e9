// Reading a coming scene's pictures ahead: which sprites the search finds from a scene file,
// through the templates and data files it names, and what it leaves alone.
#include <algorithm>
#include <thread>

#include "ParticleFixture.h"

#include "engine/render/ScenePreload.h"

namespace particletest {
namespace {

using engine::ScenePreload;

TEST(ScenePreloadTest, FindsTheSpritesOfTheSceneAndOfTheFilesItNames) {
    TempAssets assets;
    for (const char* png : {"Sprites/A.png", "Sprites/B.png", "Sprites/C.png", "Sprites/Deep.png"}) {
        assets.Write(png, "not read, only found");
    }
    assets.Write("Scenes/Street.json", R"({"objects": [
        {"name": "Sign", "components": [{"type": "Image", "sprite": "Sprites/A"}]},
        {"name": "Kiosk", "template": "UI/Kiosk"},
        {"name": "Data", "components": [{"type": "Holder", "table": "Config/Table", "again": "Sprites/A"}]},
        {"name": "Odd", "components": [{"type": "Holder", "up": "../Sprites/A", "gone": "Sprites/Missing",
                                        "path": "Canvas/Board/Cell0", "word": "Sprites"}]}]})");
    // The template names the scene again: the search does not go round in circles.
    assets.Write("UI/Kiosk.json", R"({"components": [{"type": "Image", "sprite": "Sprites/B"}],
                                      "children": [{"template": "Scenes/Street"}, {"template": "UI/Deeper"}]})");
    assets.Write("Config/Table.json", R"({"rows": [{"picture": "Sprites/C"}, {"picture": null}, 12]})");
    assets.Write("UI/Deeper.json", R"({"template": "UI/Deeper2"})");
    assets.Write("UI/Deeper2.json", R"({"template": "UI/Deeper3"})");
    assets.Write("UI/Deeper3.json", R"({"template": "UI/Deeper4"})");
    assets.Write("UI/Deeper4.json", R"({"components": [{"type": "Image", "sprite": "Sprites/Deep"}]})");
    assets.Write("Scenes/Broken.json", R"({"objects": [ {"name": "A", "components": [{"sprite": "Sprites/A"}]})");

    const std::vector<std::string> found = ScenePreload::Search(engine::Resources::Root(), "Scenes/Street");
    // In the order first met; files more than a few names away are not read.
    EXPECT_EQ(found, (std::vector<std::string>{"Sprites/A", "Sprites/B", "Sprites/C"}));
    // A file that does not parse, or is not there, gives nothing.
    EXPECT_TRUE(ScenePreload::Search(engine::Resources::Root(), "Scenes/Broken").empty());
    EXPECT_TRUE(ScenePreload::Search(engine::Resources::Root(), "Scenes/Nowhere").empty());
    EXPECT_TRUE(ScenePreload::Search(engine::Resources::Root(), "../Scenes/Street").empty());

    // The same search on a worker: nothing until it is done, then the list once.
    ScenePreload preload;
    preload.Begin(engine::Resources::Root(), "Scenes/Street");
    std::vector<std::string> taken;
    for (int i = 0; i < 500 && taken.empty(); ++i) {
        taken = preload.TakeFound();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(taken, found);
    EXPECT_TRUE(preload.TakeFound().empty());
}

}  // namespace
}  // namespace particletest
