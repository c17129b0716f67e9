// A piece given a parameter it cannot be built with fails while its template loads, naming the
// file and the field, and builds nothing; the same holds when the parameter adjusts a copy of
// a kit piece.
#include <cctype>

#include "WorldFixture.h"

namespace worldtest {
namespace {

// Feeds templates with one wrong parameter to the loader and checks the file and field path that
// the resulting error reports. Each BadCase pairs a readable title with one component entry; the
// parameterised test wraps that entry in a template, works out the expected field from the entry
// itself, and checks that the scene stayed empty. KitOverrideTest then lays component entries over
// kit templates, once with good values and once with a bad one.
struct BadCase {
    // Also becomes the test's name once cleaned up, so two cases must not end up with the same
    // text.
    const char* what;
    const char* component;  // one components entry
};

class BadParametersTest : public WorldTest, public testing::WithParamInterface<BadCase> {};

TEST_P(BadParametersTest, FailNamingTheFileAndTheField) {
    const std::string entry = GetParam().component;
    // The sound child "Ok" comes first, which puts the bad entry at children[1]. It also gives the
    // loader something it could have built before it met the error.
    const engine::AssetError error = FailureOf(R"({"children": [{"name": "Ok"}, {"components": [)" + entry + "]}]}");
    EXPECT_EQ(error.File(), "Test/Piece.json");
    // The entry's one field besides its type.
    std::string named;
    const nlohmann::json parsed = nlohmann::json::parse(entry);
    // Finds the field to expect: for {"type": "Building", "storeys": 0} it is "storeys", giving
    // children[1].components[0].storeys. The last key other than "type" wins, so a case with two
    // such fields would be ambiguous.
    for (const auto& [key, value] : parsed.items()) {
        if (key != "type") {
            named = key;
        }
    }
    EXPECT_EQ(error.Field(), "children[1].components[0]." + named) << error.what();
    // Not even the sound first child may be left in the scene.
    EXPECT_TRUE(engine::World::Get().SceneRoots().empty());
}

// A new case needs a "type" and exactly one other field, the one at fault. The cases mix values
// out of range, values of the wrong kind, unknown choices and, last, a field name that does not
// exist.
INSTANTIATE_TEST_SUITE_P(
    Pieces, BadParametersTest,
    testing::Values(
        BadCase{"no storeys", R"({"type": "Building", "storeys": 0})"},
        BadCase{"part of a storey", R"({"type": "Building", "storeys": 2.5})"},
        BadCase{"negative width", R"({"type": "Building", "width": -4})"},
        BadCase{"storeys as text", R"({"type": "Building", "storeys": "five"})"},
        BadCase{"unknown wall choice", R"({"type": "Building", "windowSides": "Back"})"},
        BadCase{"wall choice by number", R"({"type": "Building", "windowSides": 1})"},
        BadCase{"misspelt sign", R"({"type": "Building", "sign": "BAKRY"})"},
        BadCase{"lit share over one", R"({"type": "Building", "litShare": 1.5})"},
        BadCase{"window of one number", R"({"type": "Building", "windowSize": [1.2]})"},
        BadCase{"missing material", R"({"type": "Building", "facade": "Materials/World/NoSuchPlaster"})"},
        BadCase{"material outside the assets", R"({"type": "Building", "facade": "../secret"})"},
        BadCase{"too many lanes", R"({"type": "Road", "lanes": 9})"},
        BadCase{"unknown centre line", R"({"type": "Road", "centreLine": "Zigzag"})"},
        BadCase{"kerb on a side that is not one", R"({"type": "Sidewalk", "kerb": "Left"})"},
        BadCase{"crossing without width", R"({"type": "Crossing", "roadWidth": 0})"},
        BadCase{"unknown lamp", R"({"type": "StreetLamp", "style": "Gas"})"},
        BadCase{"unknown signal state", R"({"type": "TrafficLight", "state": "Blue"})"},
        BadCase{"unknown car", R"({"type": "Car", "body": "Truck"})"},
        BadCase{"door past its hinge", R"({"type": "Car", "doorAngle": 200})"},
        BadCase{"unknown tree", R"({"type": "Tree", "style": "Palm"})"},
        BadCase{"flat crate", R"({"type": "Crate", "size": [1, 0, 1]})"},
        BadCase{"unknown barrier", R"({"type": "Barrier", "style": "Wall"})"},
        BadCase{"fifth poster", R"({"type": "Billboard", "image": 4})"},
        BadCase{"empty sign", R"({"type": "ShopSign", "text": ""})"},
        BadCase{"unknown mount", R"({"type": "ShopSign", "mount": "Hanging"})"},
        BadCase{"terrace of minus tables", R"({"type": "CafeTerrace", "tables": -1})"},
        BadCase{"unknown roof prop", R"({"type": "RooftopProp", "kind": "Chimney"})"},
        BadCase{"roof in the ground", R"({"type": "SniperRooftop", "height": 0})"},
        BadCase{"unknown field", R"({"type": "Building", "stories": 4})"}),
    [](const testing::TestParamInfo<BadCase>& info) {
        std::string name = info.param.what;
        for (char& c : name) {
            // GoogleTest accepts only letters, digits and underscores here, so "no storeys"
            // becomes "no_storeys". The cast matters because isalnum is undefined for negative
            // char values.
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

class KitOverrideTest : public WorldTest {};

TEST_F(KitOverrideTest, AKitPieceTakesTheStagesParametersAndBuildsOnce) {
    // The kit template already brings a Building; the entry of the same type here must adjust that
    // one and not add a second.
    engine::GameObject* stage = Build(R"({"children": [
        {"template": "World/Pieces/Building", "name": "Tall",
         "components": [{"type": "Building", "storeys": 9, "groundFloorHeight": 4, "storeyHeight": 3, "parapet": 1}]}]})");
    engine::GameObject* tall = stage->FindChildPath("Tall");
    ASSERT_NE(tall, nullptr);
    int walls = 0;
    for (const auto& child : tall->Children()) {
        // The comparison adds 1 for each direct child named "Walls"; a second generator would make
        // the count 2.
        walls += child->Name() == "Walls";
    }
    EXPECT_EQ(walls, 1) << "one generator, one set of walls";
    // The ground floor is one of the nine storeys, so eight upper ones are added: 4 + 8 * 3 + 1 =
    // 29.
    EXPECT_NEAR(PartMesh(tall, "Walls")->BoundsMax().y, 4.0f + 8 * 3.0f + 1.0f, 1e-4f);

    const engine::AssetError error = FailureOf(R"({"children": [
        {"template": "World/Pieces/Car", "components": [{"type": "Car", "body": "Tank"}]}]})");
    EXPECT_EQ(error.File(), "Test/Piece.json");
    // The path points at the overriding entry in the stage's own file, where the mistake was
    // written, and not into the kit's template.
    EXPECT_EQ(error.Field(), "children[0].components[0].body");
}

}  // namespace
}  // namespace worldtest
