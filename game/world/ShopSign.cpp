/*
 * Builds a lit sign board whose face shows one row of a word atlas, either flat on a wall or
 * turned edge-on to it. The registration checks the word while loading, and Assemble picks the
 * placement and adds the collider. AddBoard is static and makes the faces and the rim for whatever
 * placement it is given, so a board can be built without a ShopSign. SignStyle selects both the
 * part's name and its material, which keeps the styles apart.
 */
#include "game/world/ShopSign.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "game/world/SignWords.h"
#include "game/world/WorldFields.h"

namespace {

// Warm leaves the switch for the final return, which also gives a value outside the enum a name.
const char* PartName(SignStyle style) {
    switch (style) {
        case SignStyle::Cyan:
            return "SignCyan";
        case SignStyle::Pink:
            return "SignPink";
        case SignStyle::Warm:
            break;
    }
    return "SignWarm";
}

const bool shopSignRegistered = engine::ComponentRegistry::Register<ShopSign>("ShopSign", [](auto& t) {
    t.Field("seed", &ShopSign::seed)
        .Custom("text",
                [](ShopSign& s, const nlohmann::json& j, engine::LoadContext& ctx, const std::string& field) {
                    engine::FieldCodec<std::string>::Read(j, s.text, ctx, field);
                    // Row is negative for a word the atlas lacks. The check fails the field here,
                    // with the list of valid words, because AddBoard would not report it.
                    if (SignWords::Row(s.text) < 0) {
                        ctx.Fail(field, "no sign reads '" + s.text + "'; the signs are " + SignWords::Listed());
                    }
                })
        .Custom("style", WorldFields::Named<ShopSign>(&ShopSign::style, "Cyan, Pink, Warm"))
        .Custom("width", WorldFields::InRange<ShopSign>(&ShopSign::width, 0.3f, 30.0f))
        .Custom("height", WorldFields::InRange<ShopSign>(&ShopSign::height, 0.2f, 10.0f))
        .Custom("depth", WorldFields::InRange<ShopSign>(&ShopSign::depth, 0.02f, 2.0f))
        .Custom("mount", WorldFields::Named<ShopSign>(&ShopSign::mount, "Flat, Blade"))
        .Field("frame", &ShopSign::frame);
});

}  // namespace

// An unknown name returns false and leaves `out` as it was.
bool EnumFromName(const std::string& name, ShopSign::Mount& out) {
    if (name == "Flat") {
        out = ShopSign::Mount::Flat;
    } else if (name == "Blade") {
        out = ShopSign::Mount::Blade;
    } else {
        return false;
    }
    return true;
}

void ShopSign::AddBoard(PieceAssembly& out, const glm::mat4& placement, const glm::vec2& size, float depth,
                        const std::string& word, SignStyle style, const MaterialSlot& edges, bool doubleSided) {
    // Callers of AddBoard may pass a word that never went through the field check; an unknown one
    // shows row 0.
    const int row = std::max(0, SignWords::Row(word));
    glm::vec2 uvMin;
    glm::vec2 uvMax;
    SignWords::RowRect(row, uvMin, uvMax);
    const glm::vec2 half = size * 0.5f;
    MeshBuilder& face = out.Part(PartName(style), engine::Material::Load(SignMaterialPath(style)));
    face.SetFrame(placement);
    // A one-sided board has its back on the placement's plane and its face a full depth in front.
    // A two-sided one is centred on it: a depth of 0.12 puts the faces at 0.06 on either side.
    face.Panel(-half, half, depth * (doubleSided ? 0.5f : 1.0f), uvMin, uvMax);
    // The half turn stands to the right of the placement, so it acts in the board's own space and
    // works for any placement.
    if (doubleSided) {
        // The back face reads the right way round from behind.
        face.SetFrame(placement * glm::rotate(glm::mat4(1.0f), glm::radians(180.0f), glm::vec3(0, 1, 0)));
        face.Panel(-half, half, depth * 0.5f, uvMin, uvMax);
    }
    if (!edges.None()) {
        MeshBuilder& rim = out.Part("SignFrame", edges.Get());
        rim.SetFrame(placement);
        const float back = doubleSided ? -depth * 0.5f : 0.0f;
        const float front = doubleSided ? depth * 0.5f : depth;
        // The rim reaches 4 cm past the face all round. Its front and back are left out because
        // they would lie in the plane of the lettered panels.
        rim.Box({-half.x - 0.04f, -half.y - 0.04f, back}, {half.x + 0.04f, half.y + 0.04f, front},
                MeshBuilder::kTop | MeshBuilder::kBottom | MeshBuilder::kLeft | MeshBuilder::kRight);
    }
}

void ShopSign::Assemble(PieceAssembly& out) const {
    if (mount == Mount::Flat) {
        AddBoard(out, glm::mat4(1.0f), {width, height}, depth, text, style, frame, false);
        // The board stands out from the wall plane at z = 0, hence the centre at half its depth.
        out.Collider({0.0f, 0.0f, depth * 0.5f}, {width, height, depth});
        return;
    }
    // A blade: the board turned edge-on to the wall, standing 0.25 m out on a bracket.
    const float reach = 0.25f;
    // The quarter turn points the face to +x and lays the width along z. With a width of 3 the
    // centre is at z = 1.75 and the board spans 0.25 to 3.25.
    const glm::mat4 turned = glm::translate(glm::mat4(1.0f), {0.0f, 0.0f, reach + width * 0.5f}) *
                             glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(0, 1, 0));
    AddBoard(out, turned, {width, height}, depth, text, style, frame, true);
    if (!frame.None()) {
        out.Part("SignFrame", frame.Get())
            .Box({-0.03f, height * 0.5f + 0.04f, 0.0f}, {0.03f, height * 0.5f + 0.1f, reach + width});
    }
    // Width and depth trade axes here to match the turned board.
    out.Collider({0.0f, 0.0f, reach + width * 0.5f}, {depth, height, width});
}
