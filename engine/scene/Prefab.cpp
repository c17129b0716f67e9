/*
 * Builds object trees from JSON descriptions. Instantiate and BuildScene are the entries: both go
 * through BuildAll, which expands repeats, and BuildOne, which creates one object, reads its
 * fields and recurses into children and nested templates. A LoadContext travels along to name the
 * file in errors and to collect fixups, which run once that file's tree is complete. Nothing is
 * woken while building; the entry points wake the finished trees at the end. Any error is thrown,
 * and the entry points then destroy what was added.
 */
#include "engine/scene/Prefab.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/resources/AssetError.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformKinds.h"

namespace engine {

namespace {

// Keys outside these sets are errors, so a misspelt field stops the load instead of being ignored.
const std::set<std::string> kObjectKeys = {"name", "active", "layer", "tag", "rect", "transform",
                                           "components", "children", "template", "repeat"};
const std::set<std::string> kRepeatKeys = {"count", "step", "each"};
// A copy's adjustment cannot change its name, layer, tag or rect.
const std::set<std::string> kEachKeys = {"components", "transform", "active", "children"};

std::string LastElement(const std::string& resourcePath) {
    // "UI/Panel" gives "Panel"; a path without a slash is returned whole.
    const auto slash = resourcePath.find_last_of('/');
    return slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1);
}

void ReadTransform(const nlohmann::json& j, Transform& t, LoadContext& ctx, const std::string& path) {
    if (!j.is_object()) {
        ctx.Fail(path, "expected an object");
    }
    for (const auto& [key, value] : j.items()) {
        // Builds the full place for error messages, such as "children[0].transform.position". Keys
        // that are absent leave the transform's values as they are.
        const std::string field = path + "." + key;
        if (key == "position") {
            glm::vec3 v;
            FieldCodec<glm::vec3>::Read(value, v, ctx, field);
            t.SetLocalPosition(v);
        } else if (key == "rotation") {
            glm::quat q;
            FieldCodec<glm::quat>::Read(value, q, ctx, field);
            t.SetLocalRotation(q);
        } else if (key == "scale") {
            glm::vec3 v;
            FieldCodec<glm::vec3>::Read(value, v, ctx, field);
            t.SetLocalScale(v);
        } else {
            ctx.Fail(field, "unknown transform field");
        }
    }
}

// Sets the fields of one "components" entry on a component of the given type.
void ReadFields(const nlohmann::json& entry, Component* component, const ComponentType& type, LoadContext& ctx,
                const std::string& where) {
    for (const auto& [key, value] : entry.items()) {
        if (key == "type") {
            continue;
        }
        const std::string field = where + "." + key;
        // Handled before the type's own table, since every component has it; a registered field
        // called "enabled" would not be reached.
        if (key == "enabled") {
            bool enabled = true;
            FieldCodec<bool>::Read(value, enabled, ctx, field);
            component->SetEnabled(enabled);
            continue;
        }
        const auto it = type.fields.find(key);
        if (it == type.fields.end()) {
            ctx.Fail(field, "unknown field of " + type.name);
        }
        it->second(*component, value, ctx, field);
    }
}

// The n-th component (from 0) of an object whose registered type name is typeName, or null.
Component* NthOfType(GameObject* object, const std::string& typeName, int n) {
    for (const auto& c : object->Components()) {
        // n counts down only on a type match, because && skips the decrement otherwise. For types
        // A, B, A and n = 1, the first A lowers n to 0, B leaves it, and the second A is returned.
        if (c->TypeName() == typeName && n-- == 0) {
            return c.get();
        }
    }
    return nullptr;
}

// Reads a "components" list onto an object. With adjust, an entry whose type the object
// already carries sets fields on that component (entries of one type pair with the object's
// components of that type in order) instead of adding a new one.
void ReadComponents(const nlohmann::json& list, GameObject* object, LoadContext& ctx, const std::string& path,
                    bool adjust) {
    if (!list.is_array()) {
        ctx.Fail(path, "expected a list of components");
    }
    std::map<std::string, int> seen;  // entries of each type so far, for pairing
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& entry = list[i];
        const std::string where = path + "[" + std::to_string(i) + "]";
        if (!entry.is_object() || !entry.contains("type") || !entry.at("type").is_string()) {
            ctx.Fail(where, "expected an object with a \"type\"");
        }
        const std::string typeName = entry.at("type").get<std::string>();
        const ComponentType* type = ComponentRegistry::Find(typeName);
        if (type == nullptr) {
            ctx.Fail(where + ".type", "unknown component type '" + typeName + "'");
        }
        // If the object carries one component of a type and the list has two entries of it, the
        // first entry adjusts that component and the second finds none and adds one.
        Component* component = adjust ? NthOfType(object, typeName, seen[typeName]++) : nullptr;
        if (component == nullptr) {
            // Added without waking, so the fields are set before any hook of the component runs.
            component = object->AddComponentDeferred(type->create());
        }
        ReadFields(entry, component, *type, ctx, where);
    }
}

void RunFixups(LoadContext& ctx) {
    for (size_t i = 0; i < ctx.fixups.size(); ++i) {
        ctx.fixups[i]();
    }
    // Emptied so that no fixup can run twice.
    ctx.fixups.clear();
}

// The files of the templates being built, outermost first: a template that contains itself
// (directly or through others) would otherwise recurse until the stack runs out.
std::vector<std::string>& TemplatesInProgress() {
    static std::vector<std::string> files;
    return files;
}

// Marks one template file as being built for the guard's lifetime.
class TemplateInProgress {
public:
    explicit TemplateInProgress(std::string file) { TemplatesInProgress().push_back(std::move(file)); }
    // Guards nest strictly, so the last entry is this guard's own. It is also removed when an
    // exception unwinds the build, so a failed load does not block the next one. Copies are
    // forbidden because each would pop an entry.
    ~TemplateInProgress() { TemplatesInProgress().pop_back(); }
    TemplateInProgress(const TemplateInProgress&) = delete;
    TemplateInProgress& operator=(const TemplateInProgress&) = delete;
};

// Builds a template's tree under parent without waking it.
GameObject* BuildTemplate(const std::string& resourcePath, GameObject* parent) {
    // Stores the resolved path, the same form that BuildOne looks for in its check.
    const TemplateInProgress guard(Resources::Resolve(resourcePath).string());
    const auto json = Resources::LoadJson(resourcePath);
    // Each template has its own context, so errors name the nested file and its paths start at its
    // own root, not at the tree that uses it.
    LoadContext ctx;
    ctx.file = Resources::DisplayName(resourcePath);
    // Only one root is returned from here, so further copies would be lost to the caller.
    if (json->is_object() && json->contains("repeat")) {
        ctx.Fail("repeat", "a template's root cannot repeat; repeat it where it is used");
    }
    GameObject* root = Prefab::Build(*json, parent, ctx, "");
    // The file's name replaces any "name" given at the template's root; the description using the
    // template may rename it afterwards.
    root->SetName(LastElement(resourcePath));
    // Must be set before the fixups run, since Resolve starts from it.
    ctx.root = root;
    RunFixups(ctx);
    return root;
}

// Builds one object (a repeating description's base copy) without waking it.
GameObject* BuildOne(const nlohmann::json& d, GameObject* parent, LoadContext& ctx, const std::string& path) {
    // At the top of a template the path is empty, and fields are then named "layer" rather than
    // ".layer".
    const std::string here = path.empty() ? "" : path + ".";
    if (!d.is_object()) {
        ctx.Fail(path, "expected an object description");
    }
    for (const auto& [key, value] : d.items()) {
        if (kObjectKeys.find(key) == kObjectKeys.end()) {
            ctx.Fail(here + key, "unknown object field");
        }
    }
    GameObject* object = nullptr;
    if (d.contains("template")) {
        if (!d.at("template").is_string()) {
            ctx.Fail(here + "template", "expected a template's resource path");
        }
        const std::string nested = d.at("template").get<std::string>();
        if (!Resources::Exists(nested)) {
            ctx.Fail(here + "template", "no template '" + nested + "' (" + Resources::DisplayName(nested) +
                                            " is missing or outside the assets folder)");
        }
        const auto& inProgress = TemplatesInProgress();
        // Only templates still being built are on the list, so using the same template twice side
        // by side is allowed.
        if (std::find(inProgress.begin(), inProgress.end(), Resources::Resolve(nested).string()) != inProgress.end()) {
            ctx.Fail(here + "template", "the template '" + nested + "' contains itself");
        }
        object = BuildTemplate(nested, parent);
    } else {
        std::string name = "GameObject";
        if (d.contains("name")) {
            FieldCodec<std::string>::Read(d.at("name"), name, ctx, here + "name");
        }
        // The mere presence of "rect" picks the kind of transform. With a template, the template
        // has already decided it, and "rect" only sets fields further down.
        object = GameObject::Create(name, parent, d.contains("rect"));
    }
    // Applied only now because BuildTemplate has just named the root after its file. From here on
    // the keys present override what the template set, and absent ones leave it alone.
    if (d.contains("name") && d.contains("template")) {
        std::string name;
        FieldCodec<std::string>::Read(d.at("name"), name, ctx, here + "name");
        object->SetName(name);
    }
    if (d.contains("layer")) {
        int layer = 0;
        FieldCodec<int>::Read(d.at("layer"), layer, ctx, here + "layer");
        object->SetLayer(layer);
    }
    if (d.contains("tag")) {
        std::string tag;
        FieldCodec<std::string>::Read(d.at("tag"), tag, ctx, here + "tag");
        object->SetTag(tag);
    }
    if (d.contains("rect")) {
        TransformKinds::ReadRect(*object->GetTransform(), d.at("rect"), ctx, here + "rect");
    }
    if (d.contains("transform")) {
        ReadTransform(d.at("transform"), *object->GetTransform(), ctx, here + "transform");
    }
    if (d.contains("active")) {
        bool active = true;
        FieldCodec<bool>::Read(d.at("active"), active, ctx, here + "active");
        object->SetActive(active);  // nothing is awake yet, so no hooks run
    }
    if (d.contains("components")) {
        // With a template the entries adjust the components it brought; otherwise each entry adds
        // a new one.
        ReadComponents(d.at("components"), object, ctx, here + "components", d.contains("template"));
    }
    if (d.contains("children")) {
        const auto& children = d.at("children");
        if (!children.is_array()) {
            ctx.Fail(here + "children", "expected a list of objects");
        }
        for (size_t i = 0; i < children.size(); ++i) {
            // These come after the children a template already has. BuildAll is used because a
            // child may itself repeat.
            Prefab::BuildAll(children[i], object, ctx, here + "children[" + std::to_string(i) + "]");
        }
    }
    return object;
}

// Reads a repeat's counts and steps: one count and one step for a line, two of each for a grid.
void ReadRepeat(const nlohmann::json& r, LoadContext& ctx, const std::string& path, glm::ivec2& count,
                glm::vec3& stepA, glm::vec3& stepB) {
    if (!r.is_object()) {
        ctx.Fail(path, "expected an object with \"count\" and \"step\"");
    }
    for (const auto& [key, value] : r.items()) {
        if (kRepeatKeys.find(key) == kRepeatKeys.end()) {
            ctx.Fail(path + "." + key, "unknown repeat field");
        }
    }
    if (!r.contains("count") || !r.contains("step")) {
        ctx.Fail(path, "a repeat needs a \"count\" and a \"step\"");
    }
    const auto& c = r.at("count");
    const auto& s = r.at("step");
    // The form of "count" decides: 5 with step [1, 0, 0] is a line, [3, 2] with two steps is a
    // grid.
    const bool grid = c.is_array();
    if (grid) {
        if (c.size() != 2) {
            ctx.Fail(path + ".count", "expected a count or two counts [along, across]");
        }
        FieldCodec<int>::Read(c[0], count.x, ctx, path + ".count[0]");
        FieldCodec<int>::Read(c[1], count.y, ctx, path + ".count[1]");
        if (!s.is_array() || s.size() != 2) {
            ctx.Fail(path + ".step", "a grid needs two steps [[x, y, z], [x, y, z]]");
        }
        FieldCodec<glm::vec3>::Read(s[0], stepA, ctx, path + ".step[0]");
        FieldCodec<glm::vec3>::Read(s[1], stepB, ctx, path + ".step[1]");
    } else {
        FieldCodec<int>::Read(c, count.x, ctx, path + ".count");
        // A line is a grid of one row, so BuildAll needs no separate case; its row number stays 0
        // and stepB adds nothing.
        count.y = 1;
        FieldCodec<glm::vec3>::Read(s, stepA, ctx, path + ".step");
        stepB = glm::vec3(0.0f);
    }
    constexpr int kMaxCopies = 10000;
    // Widened before multiplying, because 100000 by 100000 does not fit a 32-bit int. 100 by 100
    // just passes, 101 by 100 is refused.
    if (count.x < 1 || count.y < 1 || static_cast<long long>(count.x) * count.y > kMaxCopies) {
        ctx.Fail(path + ".count", "expected counts of at least 1 and at most " + std::to_string(kMaxCopies) +
                                      " copies in all");
    }
    // An empty list is refused because BuildAll takes the copy's index modulo its size.
    if (r.contains("each") && (!r.at("each").is_array() || r.at("each").empty())) {
        ctx.Fail(path + ".each", "expected a list of adjustments");
    }
}

// Gives one copy of a repeat its "each" adjustment.
void AdjustCopy(const nlohmann::json& e, GameObject* object, LoadContext& ctx, const std::string& path) {
    if (!e.is_object()) {
        ctx.Fail(path, "expected an object with \"components\", \"transform\", \"active\" or \"children\"");
    }
    for (const auto& [key, value] : e.items()) {
        if (kEachKeys.find(key) == kEachKeys.end()) {
            ctx.Fail(path + "." + key, "unknown field of a repeated copy");
        }
    }
    if (e.contains("transform")) {
        Transform& t = *object->GetTransform();
        // ReadTransform overwrites the position, so the place the repeat gave is saved first. A
        // "position" here counts as an offset from it: a copy at (4, 0, 0) with [0, 1, 0] ends at
        // (4, 1, 0). Rotation and scale replace the old values.
        const glm::vec3 place = t.LocalPosition();
        ReadTransform(e.at("transform"), t, ctx, path + ".transform");
        if (e.at("transform").contains("position")) {
            t.SetLocalPosition(place + t.LocalPosition());
        } else {
            t.SetLocalPosition(place);
        }
    }
    if (e.contains("active")) {
        bool active = true;
        FieldCodec<bool>::Read(e.at("active"), active, ctx, path + ".active");
        object->SetActive(active);
    }
    if (e.contains("components")) {
        // Entries pair with the components the copy already has, so a single field can differ
        // without adding a second component.
        ReadComponents(e.at("components"), object, ctx, path + ".components", true);
    }
    if (e.contains("children")) {
        const auto& children = e.at("children");
        if (!children.is_array()) {
            ctx.Fail(path + ".children", "expected a list of objects");
        }
        for (size_t i = 0; i < children.size(); ++i) {
            // Added to the children from the base description, not in place of them.
            Prefab::BuildAll(children[i], object, ctx, path + ".children[" + std::to_string(i) + "]");
        }
    }
}

}  // namespace

GameObject* Prefab::Build(const nlohmann::json& d, GameObject* parent, LoadContext& ctx, const std::string& path) {
    // front() is valid because BuildAll returns at least one object: ReadRepeat refuses counts
    // below 1.
    return BuildAll(d, parent, ctx, path).front();
}

std::vector<GameObject*> Prefab::BuildAll(const nlohmann::json& d, GameObject* parent, LoadContext& ctx,
                                          const std::string& path) {
    // Anything that is not an object also goes to BuildOne, which reports it.
    if (!d.is_object() || !d.contains("repeat")) {
        return {BuildOne(d, parent, ctx, path)};
    }
    const std::string where = (path.empty() ? "" : path + ".") + "repeat";
    glm::ivec2 count(1);
    glm::vec3 stepA(0.0f);
    glm::vec3 stepB(0.0f);
    ReadRepeat(d.at("repeat"), ctx, where, count, stepA, stepB);
    const nlohmann::json* each = d.at("repeat").contains("each") ? &d.at("repeat").at("each") : nullptr;
    std::vector<GameObject*> copies;
    copies.reserve(static_cast<size_t>(count.x) * static_cast<size_t>(count.y));
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            // The description still holds "repeat", but BuildOne does not act on it, so each pass
            // builds a single object.
            GameObject* copy = BuildOne(d, parent, ctx, path);
            const size_t index = copies.size();
            // Numbered from 1, so "Tree" becomes "Tree1", "Tree2" and so on, which lets paths tell
            // the copies apart.
            copy->SetName(copy->Name() + std::to_string(index + 1));
            Transform& t = *copy->GetTransform();
            // The steps add to the description's own position. With count [3, 2] and steps (2, 0,
            // 0) and (0, 0, 5), index 4 is column 1, row 1, and moves by (2, 0, 5).
            t.SetLocalPosition(t.LocalPosition() + static_cast<float>(column) * stepA + static_cast<float>(row) * stepB);
            if (each != nullptr) {
                // The list starts over when it runs out: with two adjustments, copies 0, 2 and 4
                // get the first.
                const size_t k = index % each->size();
                AdjustCopy((*each)[k], copy, ctx, where + ".each[" + std::to_string(k) + "]");
            }
            copies.push_back(copy);
        }
    }
    return copies;
}

GameObject* Prefab::Instantiate(const std::string& resourcePath, GameObject* parent) {
    const auto& siblings = parent ? parent->Children() : World::Get().SceneRoots();
    // Children are appended, so whatever stands beyond this count after a failure belongs to the
    // failed build.
    const size_t before = siblings.size();
    GameObject* root = nullptr;
    // Takes away the half-built tree; none of it woke, so no hooks run.
    const auto takeAway = [&] {
        while (siblings.size() > before) {
            World::Get().DestroyNow(siblings.back().get());
        }
    };
    try {
        root = BuildTemplate(resourcePath, parent);
    } catch (const nlohmann::json::exception& e) {
        takeAway();
        // JSON errors carry no file name, so they are rethrown as an AssetError naming the
        // template asked for. An AssetError from deeper down passes through the other branch
        // unchanged and keeps its own file and field.
        throw AssetError(Resources::DisplayName(resourcePath), "", std::string("unreadable value: ") + e.what());
    } catch (...) {
        takeAway();
        throw;
    }
    // Waits until the fixups of this and all nested templates have run, so hooks find their
    // references set.
    World::Get().WakeTree(root);
    return root;
}

int Prefab::BuildScene(const std::string& resourcePath) {
    const auto json = Resources::LoadJson(resourcePath);
    // root stays null here, which makes Resolve look among sceneRoots instead.
    LoadContext ctx;
    ctx.file = Resources::DisplayName(resourcePath);
    if (!json->is_object() || !json->contains("objects") || !json->at("objects").is_array()) {
        ctx.Fail("objects", "a scene file needs a list of \"objects\"");
    }
    const auto& objects = json->at("objects");
    const auto& roots = World::Get().SceneRoots();
    const size_t before = roots.size();
    try {
        for (size_t i = 0; i < objects.size(); ++i) {
            // No parent is passed, so these become scene roots, and each copy of a repeat is
            // listed as one.
            for (GameObject* root : BuildAll(objects[i], nullptr, ctx, "objects[" + std::to_string(i) + "]")) {
                ctx.sceneRoots.push_back(root);
            }
        }
        // Runs after the last object is built, so a reference may point to an object further down
        // the file.
        RunFixups(ctx);
    } catch (const std::exception& e) {
        // Take away the half-built scene; none of it woke, so no hooks run.
        while (roots.size() > before) {
            // Works from the back, leaving roots that were there before the load untouched.
            World::Get().DestroyNow(roots.back().get());
        }
        if (dynamic_cast<const nlohmann::json::exception*>(&e) != nullptr) {
            ctx.Fail("", std::string("unreadable value: ") + e.what());
        }
        throw;
    }
    // Waking starts only when every root is built, so hooks of the first can already find the
    // last.
    for (GameObject* root : ctx.sceneRoots) {
        World::Get().WakeTree(root);
    }
    // Counts copies, not entries: one entry repeated five times adds five.
    return static_cast<int>(ctx.sceneRoots.size());
}

}  // namespace engine
