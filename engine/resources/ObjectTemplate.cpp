/*
 * Turns template JSON into checked node trees, copies those trees into live scene objects, and
 * writes live trees back as template JSON. Parsing resolves component types and loads nested
 * templates up front, so a copy works from finished nodes. While copying, component fields are
 * read as each object is built, and fix-ups queued in the ReadContext run once that template's
 * whole tree exists; Instantiate holds back wakes around all of it. Paths such as "Panel/Slot[2]"
 * tie the halves together: overrides and references are found by them, and the writer produces
 * them. Saving goes through Serialize, then key ordering and printing, then a rename over the
 * target file.
 */
#include "engine/resources/ObjectTemplate.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <fstream>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/resources/ResourceLimits.h"
#include "engine/resources/Resources.h"

namespace ke {
namespace fs = std::filesystem;

namespace {

// NodeName returns a reference to this string, so it has to outlive the call; a temporary there
// would dangle.
const std::string kDefaultName = "GameObject";

// Values of one "transform" or "rect" block. An empty optional means the key was absent and the
// object keeps what it has. `given` records that the block was there at all, even as an empty
// object, and `rect` which of the two keys held it.
struct TransformValues {
    bool given = false;
    bool rect = false;
    std::optional<Vec3> position, rotation, scale;
    std::optional<Vec2> anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
};

// What the first copy of a component read, for the copies after it: the
// values that depend on the text alone, set as they are, and the text of the
// other fields (references into the copy), read again each time.
struct KeptFields {
    // Each function takes the pointer that the type's fromComponent gives, the same one ReadFields
    // is handed.
    std::vector<std::function<void(void*)>> set;
    Json rest;
};

// One component of a plain node. The type is resolved at parse time, so a copy needs no lookup by
// name; `fields` stays as JSON because its values are first read when an object exists to receive
// them.
struct ComponentEntry {
    const TypeInfo* type = nullptr;
    bool enabled = true;
    Json fields;
    // Filled by the first copy that reads the fields whole. A template is
    // copied on the engine's thread only.
    mutable std::shared_ptr<const KeptFields> kept;
};

// `read` must be the component that was just filled from `fields`, because the kept setters take
// their values from it. If "fontSize" has a keep function and "target" has none, the result holds
// one setter, and `rest` is an object with only "target".
std::shared_ptr<const KeptFields> Keep(const TypeInfo& type, const void* read, const Json& fields) {
    auto kept = std::make_shared<KeptFields>();
    if (fields.is_object())
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            const FieldInfo* f = type.FindField(it.key());
            if (f && f->keep) kept->set.push_back(f->keep(read));
            else kept->rest[it.key()] = it.value();
        }
    return kept;
}

// Builds the place named in messages: the root "Panel" has an empty parent and stays "Panel", and
// its child "Caption" becomes "Panel/Caption".
std::string Join(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

bool Allowed(std::string_view key, std::initializer_list<std::string_view> keys) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// One change a nested template makes below its root: object keys and/or the
// fields of one component of the object at `path`.
struct Override {
    // Counted from the nested template's root, which itself is the empty path.
    std::string path;
    std::string label;  // "override 2 at \"Caption\"", for messages
    std::optional<std::string> name;
    std::optional<bool> active;
    std::optional<int> layer;
    TransformValues transform;
    const TypeInfo* component = nullptr;
    int componentIndex = 0;  // "Text[1]": the second Text on the object
    std::optional<bool> enabled;
    Json fields;
};

// The shape of a template's copy as paths see it: names, UI or not, and the
// component types in order. Overrides are checked against it when parsed.
struct Outline {
    std::string name;
    bool rect = false;
    std::vector<const TypeInfo*> components;
    std::vector<Outline> children;
};

}  // namespace

// One object of a template, or one use of a nested template. Optionals tell "not given" from a
// default: on a nested node an unset name, active or layer leaves the nested root's own value
// alone. `components` stays empty on a nested node, since ParseNested refuses that key.
struct ObjectTemplate::Node {
    std::optional<std::string> name;
    std::optional<bool> active;
    std::optional<int> layer;
    TransformValues transform;
    std::vector<ComponentEntry> components;
    std::vector<Node> children;
    // Set for a nested template; the fields above then override its root,
    // `overrides` change objects below it and `children` are added under it.
    std::shared_ptr<const ObjectTemplate> nested;
    // Kept for messages; the nested tree itself is reached through `nested`.
    std::string nestedPath;
    std::vector<Override> overrides;
};

namespace {

// A nested node without a name takes that of the nested root, which may again be a nested node, so
// the search goes down until a level gives a name and ends at "GameObject" if none does.
const std::string& NodeName(const ObjectTemplate::Node& n) {
    if (n.name) return *n.name;
    if (n.nested) return n.nested->rootName();
    return kDefaultName;
}

}  // namespace

// Reads documents into nodes, and nodes into scene objects.
struct TemplateBuilder {
    using Node = ObjectTemplate::Node;

    // ---- parsing ----

    std::string file;
    // Empty until the first failure; belongs to one document, so a builder is not reused for a
    // second one.
    std::string error;

    bool Fail(const std::string& where, const std::string& what) {
        if (error.empty()) error = file + ": " + (where.empty() ? std::string() : where + ": ") + what;
        return false;
    }

    // On a nested node transform.rect only tells which key the override used, and is false when
    // there was none. Whether the object is a UI object is settled by the innermost plain root.
    static bool IsRect(const Node& n) { return n.nested ? IsRect(*n.nested->root_) : n.transform.rect; }

    // The shared reader reports into a scratch context, so its message can be given the key and
    // the place before it becomes the template's error. Callers fill `out` with defaults first,
    // for lists that may be shorter than maxCount.
    bool Floats(const Json& j, float* out, int minCount, int maxCount, const std::string& where, const char* key) {
        ReadContext scratch;
        if (detail::ReadFloats(j, out, minCount, maxCount, scratch)) return true;
        return Fail(where, fmt::format("\"{}\": {}", key, scratch.error));
    }

    bool ParseTransform(const Json& j, bool rect, TransformValues& t, const std::string& where) {
        const char* what = rect ? "rect" : "transform";
        if (!j.is_object()) return Fail(where, fmt::format("\"{}\" must be an object, found {}", what, detail::JsonKind(j)));
        t.given = true;
        t.rect = rect;
        // Walks the keys that are present instead of asking for known ones, so a misspelt key is
        // an error rather than ignored. The anchor keys are accepted only for a "rect"; in a
        // "transform" they end up as unknown.
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& k = it.key();
            const Json& v = it.value();
            if (k == "position") {
                float f[3] = {0, 0, 0};
                if (!Floats(v, f, 2, 3, where, "position")) return false;
                t.position = Vec3(f[0], f[1], f[2]);
            } else if (k == "rotation") {
                if (v.is_number()) {
                    // A single number turns about the z axis only: 90 becomes (0, 0, 90).
                    t.rotation = Vec3(0, 0, v.get<float>());
                } else {
                    float f[3] = {0, 0, 0};
                    if (!Floats(v, f, 3, 3, where, "rotation")) return false;
                    t.rotation = Vec3(f[0], f[1], f[2]);
                }
            } else if (k == "scale") {
                if (v.is_number()) {
                    float s = v.get<float>();
                    t.scale = Vec3(s, s, s);
                } else {
                    // Starts at ones rather than zeros, because a zero depth scale would flatten
                    // an object whose file gives just two numbers: [2, 3] is meant as (2, 3, 1).
                    float f[3] = {1, 1, 1};
                    if (!Floats(v, f, 2, 3, where, "scale")) return false;
                    t.scale = Vec3(f[0], f[1], f[2]);
                }
            } else if (rect && Allowed(k, {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta"})) {
                float f[2] = {0, 0};
                if (!Floats(v, f, 2, 2, where, k.c_str())) return false;
                Vec2 p(f[0], f[1]);
                if (k == "anchorMin") t.anchorMin = p;
                else if (k == "anchorMax") t.anchorMax = p;
                else if (k == "pivot") t.pivot = p;
                else if (k == "anchoredPosition") t.anchoredPosition = p;
                else t.sizeDelta = p;
            } else {
                return Fail(where, fmt::format("unknown key \"{}\" in \"{}\"", k, what));
            }
        }
        return true;
    }

    // Serves plain nodes, nested nodes and overrides alike, so the three accept the same values
    // for these keys. Absent keys leave the node's optionals unset.
    bool ParseCommon(const Json& j, Node& n, const std::string& where) {
        if (j.contains("active")) {
            if (!j["active"].is_boolean()) return Fail(where, "\"active\" must be true or false, found " + detail::JsonKind(j["active"]));
            n.active = j["active"].get<bool>();
        }
        if (j.contains("layer")) {
            const Json& l = j["layer"];
            // The value is compared as long long before it becomes an int, so a number too large
            // for int is refused instead of wrapping into the range. 31 passes and 32 fails; 2.0
            // fails too, since JSON parsing holds it as a float.
            if (!l.is_number_integer() || l.get<long long>() < 0 || l.get<long long>() > 31)
                return Fail(where, "\"layer\" must be a whole number from 0 to 31");
            n.layer = l.get<int>();
        }
        // Both blocks would land in the same TransformValues, where the second would overwrite the
        // `rect` flag of the first.
        if (j.contains("transform") && j.contains("rect")) return Fail(where, "give either \"transform\" or \"rect\", not both");
        if (j.contains("transform") && !ParseTransform(j["transform"], false, n.transform, where)) return false;
        if (j.contains("rect") && !ParseTransform(j["rect"], true, n.transform, where)) return false;
        return true;
    }

    // An absent name is no error: it stays unset and NodeName supplies the fallback. A slash is
    // refused because the path finders split on it, so "A/B" could only be read as child B of A.
    bool ParseName(const Json& j, Node& n, const std::string& where) {
        if (!j.contains("name")) return true;
        if (!j["name"].is_string()) return Fail(where, "\"name\" must be text, found " + detail::JsonKind(j["name"]));
        std::string name = j["name"].get<std::string>();
        if (name.find('/') != std::string::npos) return Fail(where, "the name '" + name + "' holds a '/', which paths cannot name");
        n.name = std::move(name);
        return true;
    }

    // The steps depend on each other. The name comes first so that later messages can hold it, the
    // nested template is loaded before the transform check because only its root tells whether
    // "rect" fits, and the overrides come last because they are checked against the loaded tree.
    bool ParseNested(const Json& j, Node& n, const std::string& parentWhere) {
        if (!j["template"].is_string()) return Fail(parentWhere, "\"template\" must be a template path");
        n.nestedPath = j["template"].get<std::string>();
        if (!ParseName(j, n, parentWhere)) return false;
        // Until the nested root's name is known, messages name the place by its parent.
        std::string where = n.name ? Join(parentWhere, *n.name) : parentWhere;
        for (auto it = j.begin(); it != j.end(); ++it)
            if (!Allowed(it.key(), {"template", "name", "active", "layer", "transform", "rect", "overrides", "children"}))
                return Fail(where, fmt::format("a nested template takes only \"name\", \"active\", \"layer\", "
                                               "\"transform\" or \"rect\", \"overrides\" and \"children\"; "
                                               "\"{}\" is not allowed",
                                               it.key()));
        if (!ParseCommon(j, n, where)) return false;
        std::string nestedError;
        n.nested = Resources::LoadTemplate(n.nestedPath, nestedError);
        if (!n.nested) {
            // A failed load with an empty error stands for a template that does not exist;
            // otherwise the nested error is passed on behind the nested path.
            if (nestedError.empty())
                return Fail(where, fmt::format("nested template '{}' does not exist in {}", n.nestedPath,
                                               Resources::ResourcesFolder().string()));
            return Fail(where, fmt::format("nested template '{}': {}", n.nestedPath, nestedError));
        }
        // ApplyTransform passes over the anchor values on an object that is no rectangle, so a
        // "rect" block on a plain root would lose them without a message if it were accepted here.
        // A node with no block has nothing to compare.
        if (n.transform.given && n.transform.rect != IsRect(*n.nested->root_))
            return Fail(where, IsRect(*n.nested->root_) ? "the nested template's root is a UI object: override it with \"rect\""
                                                        : "the nested template's root is no UI object: override it with \"transform\"");
        // The nested root's name can be used from here on, so overrides and added children are
        // reported under the full place even if this node gave no name.
        return ParseNestedExtras(j, n, Join(parentWhere, NodeName(n)));
    }

    bool ParseComponent(const Json& c, Node& n, const std::string& where) {
        if (!c.is_object()) return Fail(where, "a component must be an object, found " + detail::JsonKind(c));
        if (!c.contains("type") || !c["type"].is_string()) return Fail(where, "a component needs a \"type\" name");
        std::string type = c["type"].get<std::string>();
        // Each object gets its transform when it is created, so an entry for it here would ask for
        // a second one.
        if (type == "Transform" || type == "RectTransform")
            return Fail(where, "the transform is given by \"transform\" or \"rect\", not as a component");
        const TypeInfo* info = TypeRegistry::Instance().Find(type);
        // A registered type without an addTo function cannot be put on an object and is refused
        // like an unknown name, which lets BuildNode call addTo without a check.
        if (!info || !info->addTo) return Fail(where, "unknown component type '" + type + "'");
        ComponentEntry entry;
        entry.type = info;
        for (auto it = c.begin(); it != c.end(); ++it) {
            const std::string& k = it.key();
            if (k == "type") continue;
            if (k == "enabled") {
                if (!it.value().is_boolean()) return Fail(where + ", " + type, "\"enabled\" must be true or false");
                entry.enabled = it.value().get<bool>();
            } else if (k == "fields") {
                const Json& f = it.value();
                if (!f.is_null() && !f.is_object())
                    return Fail(where + ", " + type, "\"fields\" must be an object, found " + detail::JsonKind(f));
                // Only the field names are checked here. Whether a value suits its field shows
                // when a copy reads it, so a template can parse well and still fail in
                // Instantiate.
                if (f.is_object())
                    for (auto fi = f.begin(); fi != f.end(); ++fi)
                        if (!info->FindField(fi.key())) return Fail(where + ", " + type + "." + fi.key(), "unknown field");
                entry.fields = f;
            } else {
                return Fail(where + ", " + type, fmt::format("unknown key \"{}\" in a component", k));
            }
        }
        // Added only once every key has passed, so a refused component leaves no half-filled
        // entry. The list order is the order in which copies add the components, which is also
        // what "Text[1]" counts in.
        n.components.push_back(std::move(entry));
        return true;
    }

    // "template" decides the route before anything else is read, because a nested node allows
    // other keys than a plain one. For a plain node the name is read ahead of the key check, so an
    // unknown key is reported at "Panel/Caption" rather than at the parent.
    bool ParseNode(const Json& j, Node& n, const std::string& parentWhere) {
        if (!j.is_object()) return Fail(parentWhere, "an object must be a JSON object, found " + detail::JsonKind(j));
        if (j.contains("template")) return ParseNested(j, n, parentWhere);
        if (!ParseName(j, n, parentWhere)) return false;
        std::string where = Join(parentWhere, NodeName(n));
        for (auto it = j.begin(); it != j.end(); ++it)
            if (!Allowed(it.key(), {"name", "active", "layer", "transform", "rect", "components", "children"}))
                return Fail(where, fmt::format("unknown key \"{}\"", it.key()));
        if (!ParseCommon(j, n, where)) return false;
        if (j.contains("components")) {
            const Json& cs = j["components"];
            if (!cs.is_array()) return Fail(where, "\"components\" must be a list, found " + detail::JsonKind(cs));
            for (const Json& c : cs)
                if (!ParseComponent(c, n, where)) return false;
        }
        if (j.contains("children")) {
            const Json& ch = j["children"];
            if (!ch.is_array()) return Fail(where, "\"children\" must be a list, found " + detail::JsonKind(ch));
            // Sized once, so each child is parsed in place and the reference handed to ParseNode
            // stays valid through the recursion.
            n.children.resize(ch.size());
            for (size_t i = 0; i < ch.size(); ++i)
                if (!ParseNode(ch[i], n.children[i], where)) return false;
        }
        return true;
    }

    // Saturates: nested copies multiply, and a hostile file must not wrap.
    static void Count(const Node& n, int64_t& objects, int64_t& components) {
        // After each step a total is at most 2^40, and one step adds no more than an int's worth,
        // so the sum cannot come near the 64-bit limit.
        constexpr int64_t kCap = int64_t{1} << 40;
        if (n.nested) {
            // The nested totals were settled when that template was parsed, so its tree is not
            // walked again. The node adds no object of its own, because it stands for the nested
            // root: a root with 10 nested children of 100 objects each counts 1 + 10 * 100 = 1001.
            objects += n.nested->objectCount_;
            components += n.nested->componentCount_;
        } else {
            objects += 1;
            components += static_cast<int64_t>(n.components.size());
        }
        objects = std::min(objects, kCap);
        components = std::min(components, kCap);
        for (const Node& c : n.children) Count(c, objects, components);
    }

    // Each null return has set `error` first. The format number is checked before the root is
    // parsed, so a document of another format is refused by that number and not by some key inside
    // its root that this code does not know.
    std::shared_ptr<const ObjectTemplate> Parse(const Json& doc) {
        if (!doc.is_object()) {
            Fail("", "a template must be a JSON object, found " + detail::JsonKind(doc));
            return nullptr;
        }
        for (auto it = doc.begin(); it != doc.end(); ++it)
            if (it.key() != "format" && it.key() != "root") {
                Fail("", fmt::format("unknown key \"{}\" (a template holds \"format\" and \"root\")", it.key()));
                return nullptr;
            }
        if (!doc.contains("format")) {
            Fail("", fmt::format("no \"format\"; this build reads format {}", ObjectTemplate::kFormat));
            return nullptr;
        }
        if (!doc["format"].is_number_integer() || doc["format"].get<long long>() != ObjectTemplate::kFormat) {
            Fail("", fmt::format("format {} is not known; this build reads format {}", doc["format"].dump(),
                                 ObjectTemplate::kFormat));
            return nullptr;
        }
        if (!doc.contains("root")) {
            Fail("", "no \"root\" object");
            return nullptr;
        }
        std::shared_ptr<ObjectTemplate> tpl(new ObjectTemplate());
        tpl->file_ = file;
        tpl->root_ = std::make_unique<Node>();
        if (!ParseNode(doc["root"], *tpl->root_, "")) return nullptr;
        int64_t objects = 0, components = 0;
        Count(*tpl->root_, objects, components);
        // Compared while still 64 bits wide; the casts to int further down rely on both totals
        // having passed. Nested templates make the check needed even for a short file: three
        // levels that each hold 100 copies of the next already reach a million objects.
        if (objects > kMaxTemplateObjects) {
            Fail("", fmt::format("it makes {} objects, nested templates included; a template makes at most {}",
                                 objects, kMaxTemplateObjects));
            return nullptr;
        }
        if (components > kMaxTemplateComponents) {
            Fail("", fmt::format("it makes {} components, nested templates included; a template makes at most {}",
                                 components, kMaxTemplateComponents));
            return nullptr;
        }
        tpl->objectCount_ = static_cast<int>(objects);
        tpl->componentCount_ = static_cast<int>(components);
        return tpl;
    }

    // ---- copying ----

    Engine* engine = nullptr;

    // Sets only what the block gives. The object itself, not the `rect` flag, decides whether the
    // anchor values are used, and they go in first because the positions that follow are relative
    // to them.
    static void ApplyTransform(Transform* t, const TransformValues& s) {
        if (!s.given) return;
        RectTransform* rt = t->AsRect();
        if (rt) {
            if (s.anchorMin) rt->SetAnchorMin(*s.anchorMin);
            if (s.anchorMax) rt->SetAnchorMax(*s.anchorMax);
            if (s.pivot) rt->SetPivot(*s.pivot);
            if (s.sizeDelta) rt->SetSizeDelta(*s.sizeDelta);
        }
        // Read after the anchors, pivot and size are in place and before "position" is written,
        // then put back below unless the block gives its own. With an anchored position of (10,
        // 20), a "position" of [5, 5, 3] therefore leaves (10, 20) standing and contributes the 3.
        Vec2 anchored = rt ? rt->anchoredPosition() : Vec2{};
        if (s.position) t->SetLocalPosition(*s.position);
        // Under a rectangle the anchored position places the object; "position" then only gives its depth.
        if (rt) rt->SetAnchoredPosition(s.anchoredPosition.value_or(anchored));
        if (s.rotation) t->SetLocalEulerAngles(*s.rotation);
        if (s.scale) t->SetLocalScale(*s.scale);
    }

    // Builds one template's copy under parent with its own references; error
    // names the file and what went wrong. The returned root may be partial.
    GameObject* Build(const ObjectTemplate& tpl, Transform* parent, std::string& outError) {
        // Each template, nested ones included, gets a context of its own, so the paths in its
        // fields start at its own root and its failures name its own file.
        ReadContext ctx;
        ctx.file = tpl.file_;
        GameObject* root = nullptr;
        // Captures the variable, not its value: `root` is null until BuildNode returns, and the
        // fix-ups that look up objects run after that.
        ctx.findObject = [&root](std::string_view path) { return FindByTemplatePath(root, path); };
        root = BuildNode(*tpl.root_, parent, ctx, "");
        // References can point to objects that are built later than the component holding them, so
        // they are resolved only now. The first failure ends the loop and its message goes to
        // outError.
        for (size_t i = 0; i < ctx.fixups.size() && ctx.ok; ++i) ctx.fixups[i]();
        if (!ctx.ok) outError = tpl.file_ + ": " + ctx.error;
        return root;
    }

    // Builds the node and everything below it, depth first. On failure it returns what exists so
    // far instead of cleaning up: the pieces hang under the copy's root, which Instantiate
    // destroys as a whole. Callers have to look at ctx.ok, not at the pointer.
    GameObject* BuildNode(const Node& n, Transform* parent, ReadContext& ctx, const std::string& parentWhere) {
        std::string where = Join(parentWhere, NodeName(n));
        if (n.nested) {
            std::string nestedError;
            // The nested copy is complete, its own fix-ups included, before this node changes
            // anything. A reference inside it to "Icon" has already been resolved when an override
            // here renames that object, so the rename does not break it.
            GameObject* go = Build(*n.nested, parent, nestedError);
            if (!nestedError.empty()) {
                ctx.where = where;
                ctx.Fail(fmt::format("nested template '{}': {}", n.nestedPath, nestedError));
                return go;
            }
            if (n.name) go->SetName(*n.name);
            if (n.layer) go->SetLayer(*n.layer);
            // Both values are passed on: the nested root may be switched off by its own template,
            // and true here switches it on again.
            if (n.active) go->SetActive(*n.active);
            ApplyTransform(go->transform(), n.transform);
            BuildNestedExtras(n, go, ctx, where);
            return go;
        }
        // Whether the object has a rectangle is fixed at creation, so this has to agree with the
        // block that ApplyTransform applies afterwards.
        GameObject* go = engine->CreateObject(NodeName(n), parent, n.transform.rect);
        if (n.layer) go->SetLayer(*n.layer);
        if (n.active && !*n.active) go->SetActive(false);
        ApplyTransform(go->transform(), n.transform);
        for (const ComponentEntry& entry : n.components) {
            ctx.where = where + ", " + entry.type->name;
            // `where` carries the type name from here on, so a field error reads like
            // "Panel/Caption, Text".
            Component* c = entry.type->addTo(*go);
            if (!c) {
                ctx.Fail("the component could not be added");
                return go;
            }
            void* fields = entry.type->fromComponent(c);
            // Later copies set the prepared values directly and read just the remaining fields
            // from JSON. Those are read each time because references have to lead into this copy
            // and not into the first one.
            if (entry.kept) {
                for (const auto& set : entry.kept->set) set(fields);
                ReadFields(*entry.type, fields, entry.kept->rest, ctx);
            } else {
                ReadFields(*entry.type, fields, entry.fields, ctx);
                // Kept only after a read without errors; otherwise later copies would repeat
                // half-read values and never meet the error. The kept values are taken before the
                // fix-ups run, so they hold nothing that a fix-up would fill in.
                if (ctx.ok) entry.kept = Keep(*entry.type, fields, entry.fields);
            }
            if (!ctx.ok) return go;
            if (!entry.enabled) c->SetEnabled(false);
        }
        // Children come after the object's own components, so a component's fields are read before
        // the objects below it exist.
        for (const Node& child : n.children) {
            BuildNode(child, go->transform(), ctx, where);
            if (!ctx.ok) return go;
        }
        return go;
    }

    // ---- nested templates: overrides below the root, added children ----
    //
    // An override's path names an object as the nested template itself names
    // it (all paths of one list are found before any of its changes apply).
    // Its values are read like the outer template's own fields, so references
    // and event bindings in them name objects from the outer template's root.

    bool ParseNestedExtras(const Json& j, Node& n, const std::string& where) {
        if (j.contains("overrides")) {
            const Json& list = j["overrides"];
            if (!list.is_array()) return Fail(where, "\"overrides\" must be a list, found " + detail::JsonKind(list));
            // One outline, made before the loop, serves the whole list. If override 1 renames
            // "Icon" to "Badge", override 2 still has to say "Icon". The children added by this
            // node are not in it, so an override cannot reach them; they give their own values
            // where they are listed.
            const Outline outline = OutlineOf(*n.nested->root_);
            for (size_t i = 0; i < list.size(); ++i)
                if (!ParseOverride(list[i], static_cast<int>(i) + 1, outline, n, where)) return false;
        }
        if (j.contains("children")) {
            const Json& ch = j["children"];
            if (!ch.is_array()) return Fail(where, "\"children\" must be a list, found " + detail::JsonKind(ch));
            n.children.resize(ch.size());
            for (size_t i = 0; i < ch.size(); ++i)
                if (!ParseNode(ch[i], n.children[i], where)) return false;
        }
        return true;
    }

    // "Text" or "Text[1]" (the second Text of the object).
    static bool SplitIndexed(const std::string& s, std::string& base, int& index) {
        // Without a closing bracket, or with fewer than the four characters of "T[0]", the text is
        // a plain name with index 0. "Text[1]" gives the base "Text" and index 1, while "Text[x]"
        // and "Text]" give false, and `base` then still holds the whole text.
        base = s;
        index = 0;
        if (s.size() < 4 || s.back() != ']') return true;
        size_t open = s.rfind('[');
        if (open == std::string::npos) return false;
        std::string digits = s.substr(open + 1, s.size() - open - 2);
        // Eight digits at most keep the number at 99999999, which fits an int, so atoi cannot
        // overflow.
        if (digits.empty() || digits.size() > 8 || !std::all_of(digits.begin(), digits.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
            return false;
        base = s.substr(0, open);
        index = std::atoi(digits.c_str());
        return true;
    }

    // Checks one override completely against the outline, so a wrong path, component or field name
    // is found when the template is loaded and not when it is copied. `number` counts from 1 and
    // is there for messages only.
    bool ParseOverride(const Json& o, int number, const Outline& outline, Node& n, const std::string& nestedWhere) {
        std::string where = nestedWhere.empty() ? fmt::format("override {}", number) : fmt::format("{}, override {}", nestedWhere, number);
        if (!o.is_object()) return Fail(where, "an override must be an object, found " + detail::JsonKind(o));
        for (auto it = o.begin(); it != o.end(); ++it)
            if (!Allowed(it.key(), {"path", "name", "active", "layer", "transform", "rect", "component", "enabled", "fields"}))
                return Fail(where, fmt::format("unknown key \"{}\" (an override takes \"path\", the object keys \"name\", "
                                               "\"active\", \"layer\", \"transform\" or \"rect\", and \"component\" "
                                               "with \"enabled\" and \"fields\")",
                                               it.key()));
        if (!o.contains("path") || !o["path"].is_string())
            return Fail(where, "an override needs a \"path\" to its object (\"\" for the nested root)");
        Override ov;
        ov.path = o["path"].get<std::string>();
        ov.label = fmt::format("override {} at \"{}\"", number, ov.path);
        where = nestedWhere.empty() ? ov.label : nestedWhere + ", " + ov.label;
        // An empty path gives the nested root itself, which may be overridden here as well as
        // through the node's own keys.
        const Outline* target = FindOutline(outline, ov.path);
        if (!target) return Fail(where, fmt::format("no object at this path below the root of '{}'", n.nestedPath));

        // A scratch node lets the override share the parsers and the limits of ordinary objects;
        // its results are then moved into the override.
        Node keys;
        if (!ParseName(o, keys, where) || !ParseCommon(o, keys, where)) return false;
        ov.name = std::move(keys.name);
        ov.active = keys.active;
        ov.layer = keys.layer;
        ov.transform = keys.transform;
        // The outline knows the kind of the target, so the wrong block is refused here for the
        // same reason as on the nested root: its anchor values would be passed over when the copy
        // is made.
        if (ov.transform.given && ov.transform.rect != target->rect)
            return Fail(where, target->rect ? "the object is a UI object: override it with \"rect\""
                                            : "the object is no UI object: override it with \"transform\"");

        const bool componentKeys = o.contains("enabled") || o.contains("fields");
        if (!o.contains("component")) {
            if (componentKeys) return Fail(where, "\"enabled\" and \"fields\" need the \"component\" they change");
        } else {
            if (!o["component"].is_string()) return Fail(where, "\"component\" must be a component type name");
            std::string typeName;
            if (!SplitIndexed(o["component"].get<std::string>(), typeName, ov.componentIndex))
                return Fail(where, fmt::format("\"{}\" is no component type name", o["component"].get<std::string>()));
            if (typeName == "Transform" || typeName == "RectTransform")
                return Fail(where, "the transform is overridden by \"transform\" or \"rect\", not as a component");
            const TypeInfo* info = TypeRegistry::Instance().Find(typeName);
            if (!info || !info->addTo) return Fail(where, "unknown component type '" + typeName + "'");
            // Types are compared by their TypeInfo pointer. Valid indexes run from 0 to count - 1:
            // on an object with one Text, "Text" means index 0 and passes, while "Text[1]" gives 1
            // >= 1 and fails with "has only 1 Text".
            int count = static_cast<int>(std::count(target->components.begin(), target->components.end(), info));
            if (ov.componentIndex >= count)
                return Fail(where, count == 0 ? fmt::format("the object '{}' has no {}", target->name, typeName)
                                              : fmt::format("the object '{}' has only {} {}", target->name, count, typeName));
            ov.component = info;
            where += ", " + o["component"].get<std::string>();
            // The label is stored with the override, so an error during copying names the
            // component as well as the path.
            ov.label += ", " + o["component"].get<std::string>();
            if (o.contains("enabled")) {
                if (!o["enabled"].is_boolean()) return Fail(where, "\"enabled\" must be true or false");
                ov.enabled = o["enabled"].get<bool>();
            }
            if (o.contains("fields")) {
                const Json& f = o["fields"];
                if (!f.is_object()) return Fail(where, "\"fields\" must be an object, found " + detail::JsonKind(f));
                for (auto fi = f.begin(); fi != f.end(); ++fi)
                    if (!info->FindField(fi.key())) return Fail(where + "." + fi.key(), "unknown field");
                ov.fields = f;
            }
        }
        // An override that names a component but gives "fields": {} and no "enabled" ends up here,
        // since empty fields count as no change. An empty "rect" or "transform" block does count
        // as given and passes.
        if (!ov.name && !ov.active && !ov.layer && !ov.transform.given && !ov.enabled && ov.fields.empty())
            return Fail(where, "the override changes nothing");
        n.overrides.push_back(std::move(ov));
        return true;
    }

    static Outline OutlineOf(const Node& n) {
        // A plain node maps directly: its components in order, since indexes like "Text[1]" count
        // in that order, and its children in turn.
        if (!n.nested) {
            Outline o;
            o.name = NodeName(n);
            o.rect = n.transform.rect;
            for (const ComponentEntry& e : n.components) o.components.push_back(e.type);
            for (const Node& c : n.children) o.children.push_back(OutlineOf(c));
            return o;
        }
        // A nested node starts from the nested root's outline, then takes the renames, its own
        // name and the added children. That follows what BuildNode does to live objects, so a path
        // accepted against the outline matches the names in the copy.
        Outline o = OutlineOf(*n.nested->root_);
        // Renames are the only overrides paths can see; all targets are found first.
        std::vector<Outline*> targets;
        // The cast is sound because `o` is a local, non-const object. The pointers lead into its
        // child lists, so those must not grow before the renames are done; the added children are
        // appended only afterwards.
        for (const Override& ov : n.overrides) targets.push_back(const_cast<Outline*>(FindOutline(o, ov.path)));
        for (size_t i = 0; i < targets.size(); ++i)
            if (targets[i] && n.overrides[i].name) targets[i]->name = *n.overrides[i].name;
        if (n.name) o.name = *n.name;
        for (const Node& c : n.children) o.children.push_back(OutlineOf(c));
        return o;
    }

    // The same rules as FindByTemplatePath, on an outline.
    static const Outline* FindOutline(const Outline& root, std::string_view path) {
        // Goes down one path part per turn; an empty path skips the loop and gives the root. An
        // empty part gives null, so "/Icon", "Panel//Icon" and "Panel/" name nothing.
        const Outline* cur = &root;
        size_t start = 0;
        while (!path.empty()) {
            size_t slash = path.find('/', start);
            std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
            if (part.empty()) return nullptr;
            const Outline* next = nullptr;
            // A literal name is tried before an index is considered: a child that is really called
            // "Slot[2]" is found ahead of the third "Slot".
            for (const Outline& c : cur->children)
                if (c.name == part) {
                    next = &c;
                    break;
                }
            std::string base;
            int k = 0;
            // SplitIndexed also succeeds on names without an index, leaving base equal to part;
            // that case has already been searched for and is left out here.
            if (!next && part.size() > 3 && SplitIndexed(std::string(part), base, k) && base != part)
                for (const Outline& c : cur->children)
                    if (c.name == base && k-- == 0) {
                        next = &c;
                        break;
                    }
            if (!next) return nullptr;
            cur = next;
            if (slash == std::string_view::npos) break;
            start = slash + 1;
        }
        return cur;
    }

    void BuildNestedExtras(const Node& n, GameObject* go, ReadContext& ctx, const std::string& where) {
        // The overrides run before the children are added, so an added child with the name of an
        // overridden object cannot take the override. After a failure the caller learns of it
        // through ctx.ok.
        if (!n.overrides.empty() && !ApplyOverrides(n, go, ctx, where)) return;
        for (const Node& child : n.children) {
            BuildNode(child, go->transform(), ctx, where);
            if (!ctx.ok) return;
        }
    }

    // Works in two passes: all targets are found first, then the changes are made in list order.
    // With a single pass, a rename by one override could hide the object from the path of the next
    // or lead it to another. When two overrides set the same value, the later one stays.
    static bool ApplyOverrides(const Node& n, GameObject* go, ReadContext& ctx, const std::string& where) {
        struct Target {
            GameObject* object = nullptr;
            Component* component = nullptr;
        };
        std::vector<Target> targets;
        for (const Override& ov : n.overrides) {
            ctx.where = where + ", " + ov.label;
            Target t;
            // The path was checked at parse time against an outline; this looks up the live
            // object, and a miss fails the copy.
            t.object = FindByTemplatePath(go, ov.path);
            if (!t.object) {
                ctx.Fail("no object at this path");
                return false;
            }
            if (ov.component) {
                int k = ov.componentIndex;
                // Counts only components of the wanted type: with index 1 the first match lowers
                // `k` to 0 and the second one is taken.
                for (Component* c : t.object->Components())
                    if (TypeRegistry::Instance().Of(c) == ov.component && k-- == 0) {
                        t.component = c;
                        break;
                    }
                if (!t.component) {
                    ctx.Fail("the object has no such component");
                    return false;
                }
            }
            targets.push_back(t);
        }
        for (size_t i = 0; i < targets.size(); ++i) {
            const Override& ov = n.overrides[i];
            GameObject* obj = targets[i].object;
            if (ov.name) obj->SetName(*ov.name);
            if (ov.layer) obj->SetLayer(*ov.layer);
            if (ov.active) obj->SetActive(*ov.active);
            ApplyTransform(obj->transform(), ov.transform);
            if (Component* c = targets[i].component) {
                // Set again for each override, because after the first pass it still names the
                // last one in the list.
                ctx.where = where + ", " + ov.label;
                ReadFields(*ov.component, ov.component->fromComponent(c), ov.fields, ctx);
                if (!ctx.ok) return false;
                // Comes after the fields, so a component whose fields fail to read is not switched
                // on or off.
                if (ov.enabled) c->SetEnabled(*ov.enabled);
            }
        }
        return true;
    }
};

// Defined here, where Node is a complete type, because destroying the node tree needs its full
// definition.
ObjectTemplate::ObjectTemplate() = default;
ObjectTemplate::~ObjectTemplate() = default;

const std::string& ObjectTemplate::rootName() const { return NodeName(*root_); }

namespace {

// Declared ahead because CountOf and CountComponents call each other, one round for each level of
// nesting.
int64_t CountOf(const ObjectTemplate::Node& n, std::string_view typeName);

}  // namespace

int ObjectTemplate::CountComponents(std::string_view typeName) const {
    // The clamp keeps the cast to int within range whatever the sum is; a result of
    // kMaxTemplateComponents + 1 reads as "more than the limit".
    return static_cast<int>(std::min<int64_t>(CountOf(*root_, typeName), kMaxTemplateComponents + 1));
}

namespace {

// Saturates like the template's own counts: nested copies multiply.
int64_t CountOf(const ObjectTemplate::Node& n, std::string_view typeName) {
    int64_t count = 0;
    if (n.nested) {
        count += n.nested->CountComponents(typeName);
    } else {
        // Goes by the entries in the file, so a component that is listed with "enabled": false
        // counts as well.
        for (const ComponentEntry& c : n.components)
            if (c.type && c.type->name == typeName) ++count;
    }
    for (const ObjectTemplate::Node& c : n.children) count = std::min<int64_t>(count + CountOf(c, typeName), int64_t{1} << 40);
    return count;
}

}  // namespace

std::shared_ptr<const ObjectTemplate> ObjectTemplate::Parse(const Json& doc, std::string file, std::string& error) {
    // A fresh builder for each document, because Fail keeps the first error and an old one would
    // hide the new. `error` is emptied on success, so a caller may reuse its string.
    TemplateBuilder b;
    b.file = std::move(file);
    auto tpl = b.Parse(doc);
    error = tpl ? std::string() : b.error;
    return tpl;
}

// For callers that do not report errors themselves: the failure is logged here and the result is
// null.
std::shared_ptr<const ObjectTemplate> ObjectTemplate::Parse(const Json& doc, std::string file) {
    std::string error;
    auto tpl = Parse(doc, std::move(file), error);
    if (!tpl) Log::Error("Cannot load template: {}", error);
    return tpl;
}

// ---- finding ----

GameObject* FindByTemplatePath(GameObject* root, std::string_view path) {
    // Finds a live object below `root` by the rules overrides are parsed with: literal name first,
    // then "name[index]", and null for an empty part. An empty path gives `root` itself. For
    // "Panel/Slot[2]" the first turn moves to Panel and the second to its third child named
    // "Slot".
    if (!root) return nullptr;
    GameObject* cur = root;
    size_t start = 0;
    while (start <= path.size() && !path.empty()) {
        size_t slash = path.find('/', start);
        std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty()) return nullptr;
        const auto& children = cur->transform()->children();
        GameObject* next = nullptr;
        // Destroyed children that are still in the list are passed over, here and in the indexed
        // search, so an index counts live objects only.
        for (Transform* c : children)
            if (!c->IsDestroyed() && c->gameObject()->name() == part) {
                next = c->gameObject();
                break;
            }
        // "Slot[2]": the third child named "Slot".
        if (!next && part.size() > 3 && part.back() == ']') {
            // In "Slot[2]" the bracket is at 4 of 7 characters, so the digits are the 7 - 4 - 2 =
            // 1 character from position 5. Without a bracket `digits` is empty and the search ends
            // with null; fewer than nine digits fit an int.
            size_t open = part.rfind('[');
            std::string_view digits = open == std::string_view::npos ? std::string_view{} : part.substr(open + 1, part.size() - open - 2);
            if (!digits.empty() && digits.size() < 9 && std::all_of(digits.begin(), digits.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) {
                std::string_view base = part.substr(0, open);
                int k = std::atoi(std::string(digits).c_str());
                for (Transform* c : children)
                    if (!c->IsDestroyed() && c->gameObject()->name() == base && k-- == 0) {
                        next = c->gameObject();
                        break;
                    }
            }
        }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return cur;
}

// ---- copying ----

GameObject* Instantiate(const ObjectTemplate& tpl, Transform* parent, std::optional<Vec3> worldPosition,
                        std::optional<Quat> worldRotation) {
    // The checks come before wakes are suspended, so these early returns have nothing to resume.
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) {
        Log::Error("Cannot copy template {}: no engine is live", tpl.file());
        return nullptr;
    }
    if (parent && parent->IsDestroyed()) {
        Log::Error("Cannot copy template {}: its parent is destroyed", tpl.file());
        return nullptr;
    }
    // Wakes wait until the whole copy exists and its references are set.
    engine->SuspendWake();
    TemplateBuilder b;
    b.engine = engine;
    std::string error;
    GameObject* root = b.Build(tpl, parent, error);
    if (!error.empty()) {
        // The partial copy is destroyed while wakes are still held back, and no object is handed
        // to ResumeWake. The resume itself is still needed here, because each SuspendWake has to
        // be matched on both ways out.
        if (root) engine->Destroy(root);
        engine->ResumeWake(nullptr);
        Log::Error("Cannot copy template {}", error);
        return nullptr;
    }
    // Placed once the template's own root transform has been applied, so these values win, and
    // before the wakes resume, so components find the object at its final place.
    if (worldRotation) root->transform()->SetRotation(*worldRotation);
    if (worldPosition) root->transform()->SetPosition(*worldPosition);
    engine->ResumeWake(root);
    // Waking runs component code, which may destroy the object at once; the caller then gets null
    // instead of an object that is already going away.
    return root->IsDestroyed() ? nullptr : root;
}

GameObject* Instantiate(const std::shared_ptr<const ObjectTemplate>& tpl, Transform* parent,
                        std::optional<Vec3> worldPosition, std::optional<Quat> worldRotation) {
    if (!tpl) {
        Log::Error("Cannot copy a template that is none");
        return nullptr;
    }
    return Instantiate(*tpl, parent, worldPosition, worldRotation);
}

GameObject* Instantiate(std::string_view path, Transform* parent, std::optional<Vec3> worldPosition,
                        std::optional<Quat> worldRotation) {
    std::string error;
    auto tpl = Resources::LoadTemplate(path, error);
    if (!tpl) {
        // An empty error stands for a template that was not found, so the message is made here
        // with the folder that was searched.
        if (error.empty()) error = fmt::format("no template '{}' in {}", path, Resources::ResourcesFolder().string());
        Log::Error("Cannot load template: {}", error);
        return nullptr;
    }
    return Instantiate(*tpl, parent, worldPosition, worldRotation);
}

GameObject* Instantiate(const TemplateRef& ref, Transform* parent, std::optional<Vec3> worldPosition,
                        std::optional<Quat> worldRotation) {
    if (ref.empty()) {
        Log::Error("Cannot copy a template: the template reference is empty");
        return nullptr;
    }
    return Instantiate(std::string_view(ref.path), parent, worldPosition, worldRotation);
}

// ---- writing ----

namespace {

Json Vec(Vec2 v) { return Json::array({v.x, v.y}); }
Json Vec(Vec3 v) { return Json::array({v.x, v.y, v.z}); }

// The path of go from root as references name it, or false when it has none.
bool PathFromRoot(const GameObject* root, const GameObject* go, std::string& path) {
    std::vector<const GameObject*> chain;
    // Climbs from `go` up to `root`, so the chain is in reverse and is read backwards below. When
    // `go` is `root` the loop does not run and the path is empty, which the finder takes as the
    // root. Reaching null means `go` lies outside the tree.
    for (const GameObject* g = go; g != root; g = g->transform()->parent() ? g->transform()->parent()->gameObject() : nullptr) {
        if (!g) {
            Log::Warn("A reference to '{}' leads outside the written tree; it is written as null", go->name());
            return false;
        }
        chain.push_back(g);
    }
    path.clear();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const GameObject* g = *it;
        const std::string& name = g->name();
        // The finder refuses empty parts and splits on slashes, so it could not find such an
        // object again.
        if (name.empty() || name.find('/') != std::string::npos) {
            Log::Warn("A reference to '{}' cannot be written: no path names an object called '{}'", go->name(), name);
            return false;
        }
        // Counts the live siblings of the same name that stand before this one, as the finder
        // does. The first "Slot" gives 0 and is written plainly, the third gives 2 and is written
        // as "Slot[2]".
        int index = 0;
        const auto& siblings = g->transform()->parent()->children();
        for (Transform* s : siblings) {
            if (s == g->transform()) break;
            if (!s->IsDestroyed() && s->gameObject()->name() == name) ++index;
        }
        std::string part = index == 0 ? name : fmt::format("{}[{}]", name, index);
        // The finder prefers a literal name, so a sibling that is really called "Slot[2]" would be
        // found in place of the third "Slot". Writing null is better than a reference that comes
        // back pointing at another object.
        if (index > 0)
            for (Transform* s : siblings)
                if (!s->IsDestroyed() && s->gameObject()->name() == part) {
                    Log::Warn("A reference to '{}' cannot be written: '{}' names another object too", go->name(), part);
                    return false;
                }
        if (!path.empty()) path += '/';
        path += part;
    }
    return true;
}

// Writes an object and its live descendants. Values equal to the defaults are left out: active,
// layer 0, a zero position and rotation, a scale of one. Objects that came from a nested template
// are written out in full as plain objects, with no "template" key.
Json WriteNode(const GameObject* go, WriteContext& ctx) {
    Json j = Json::object();
    j["name"] = go->name();
    if (!go->activeSelf()) j["active"] = false;
    if (go->layer() != 0) j["layer"] = go->layer();
    const Transform* t = go->transform();
    Vec3 lp = t->localPosition();
    Vec3 euler = t->localEulerAngles();
    Vec3 scale = t->localScale();
    Json tj = Json::object();
    if (const RectTransform* rt = t->AsRect()) {
        tj["anchorMin"] = Vec(rt->anchorMin());
        tj["anchorMax"] = Vec(rt->anchorMax());
        tj["pivot"] = Vec(rt->pivot());
        tj["anchoredPosition"] = Vec(rt->anchoredPosition());
        tj["sizeDelta"] = Vec(rt->sizeDelta());
        // Below another rectangle the anchors and the anchored position already place the object
        // in the plane, so only a depth other than zero is added. With any other parent the local
        // position is written whole.
        bool underRect = t->parent() && t->parent()->IsRect();
        if (underRect) {
            if (lp.z != 0) tj["position"] = Vec(Vec3(0, 0, lp.z));
        } else if (lp != Vec3{}) {
            tj["position"] = Vec(lp);
        }
    } else if (lp != Vec3{}) {
        tj["position"] = Vec(lp);
    }
    if (euler != Vec3{}) tj["rotation"] = Vec(euler);
    if (scale != Vec3::One()) tj["scale"] = Vec(scale);
    // "rect" is always written for a UI object, because the key itself makes it one when the
    // template is read. "transform" carries no such meaning and is dropped when it is empty.
    if (t->IsRect()) j["rect"] = tj;
    else if (!tj.empty()) j["transform"] = tj;

    Json comps = Json::array();
    for (Component* c : go->Components()) {
        // The transform is among the components but has been written above, and ParseComponent
        // refuses it as an entry.
        if (dynamic_cast<Transform*>(c)) continue;
        const TypeInfo* info = TypeRegistry::Instance().Of(c);
        if (!info) {
            Log::Warn("'{}' carries a component of a type the registry does not know; it is not written", go->name());
            continue;
        }
        Json cj = {{"type", info->name}};
        if (!c->enabled()) cj["enabled"] = false;
        Json fields = WriteFields(*info, info->fromComponent(c), ctx);
        if (!fields.empty()) cj["fields"] = std::move(fields);
        comps.push_back(std::move(cj));
    }
    if (!comps.empty()) j["components"] = std::move(comps);

    Json children = Json::array();
    // Leaves out destroyed children, which PathFromRoot does not count either, so the written
    // indexes fit the written lists.
    for (Transform* ch : t->children())
        if (!ch->IsDestroyed()) children.push_back(WriteNode(ch->gameObject(), ctx));
    if (!children.empty()) j["children"] = std::move(children);
    return j;
}

using Ordered = nlohmann::ordered_json;
// The values index the `orders` table in ToOrdered, so both must stay in the same order.
enum class Shape { Document, Object, Transform, Component, Plain };

// Floats were widened to double on writing; print each as its shortest float form.
Ordered TidyNumber(double d) {
    // The float nearest 0.1 is 0.10000000149011612 as a double. It formats as "0.1", which reads
    // back to the same float, so 0.1 is written and nothing is lost.
    float f = static_cast<float>(d);
    // A double that no float holds exactly was not widened from one, so it keeps all its digits.
    if (static_cast<double>(f) != d) return d;
    double shortest = std::strtod(fmt::format("{}", f).c_str(), nullptr);
    return static_cast<float>(shortest) == f ? shortest : d;
}

// Rebuilds the document with its keys in reading order, since Ordered keeps them as they are
// inserted. The shape tells which keys are expected at this level and is passed down by key:
// "root" makes an Object, its "components" make Components, and anything without a rule is Plain.
Ordered ToOrdered(const Json& j, Shape shape) {
    switch (j.type()) {
        case Json::value_t::number_float: return TidyNumber(j.get<double>());
        case Json::value_t::array: {
            Ordered a = Ordered::array();
            // A list hands its shape on to its elements, so each entry of "children" is ordered as
            // an object and each entry of "components" as a component.
            Shape inner = shape == Shape::Object || shape == Shape::Component ? shape : Shape::Plain;
            for (const Json& e : j) a.push_back(ToOrdered(e, inner));
            return a;
        }
        case Json::value_t::object: break;
        default: return Ordered(j);
    }
    static const std::vector<std::string> orders[] = {
        {"format", "root"},
        {"template", "name", "active", "layer", "transform", "rect", "components", "children"},
        {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta", "position", "rotation", "scale"},
        {"type", "enabled", "fields"},
        {"ref", "component", "method", "arg"},
    };
    const auto& order = orders[static_cast<int>(shape)];
    auto childShape = [shape](const std::string& key) {
        if (shape == Shape::Document && key == "root") return Shape::Object;
        if (shape == Shape::Object) {
            if (key == "transform" || key == "rect") return Shape::Transform;
            if (key == "components") return Shape::Component;
            if (key == "children") return Shape::Object;
        }
        return Shape::Plain;
    };
    Ordered o = Ordered::object();
    // The expected keys go first, then the others in the order the source gives them, so a key
    // missing from the table moves to the end but is not lost.
    for (const std::string& key : order)
        if (j.contains(key)) o[key] = ToOrdered(j[key], childShape(key));
    for (auto it = j.begin(); it != j.end(); ++it)
        if (std::find(order.begin(), order.end(), it.key()) == order.end()) o[it.key()] = ToOrdered(it.value(), childShape(it.key()));
    return o;
}

// Objects and lists of plain values stay on one line when short.
void Print(const Ordered& j, std::string& out, int indent);

// Looks one level down: true when no element is itself a list or an object, as in [0.5, 0.5], and
// also for an empty one.
bool Flat(const Ordered& j) {
    for (const auto& e : j)
        if (e.is_structured()) return false;
    return true;
}

void PrintInline(const Ordered& j, std::string& out) {
    if (j.is_array()) {
        out += '[';
        for (size_t i = 0; i < j.size(); ++i) {
            if (i) out += ", ";
            PrintInline(j[i], out);
        }
        out += ']';
    } else if (j.is_object()) {
        out += '{';
        bool first = true;
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (!first) out += ", ";
            first = false;
            // Dumping the key as a JSON string adds the quotes and escapes the characters that
            // need it.
            out += Ordered(it.key()).dump() + ": ";
            PrintInline(it.value(), out);
        }
        out += '}';
    } else {
        out += j.dump();
    }
}

void Print(const Ordered& j, std::string& out, int indent) {
    // Plain values, empty containers and flat ones are tried on one line first. The limit of 100
    // covers the value alone, without its indent and key; a longer flat list falls through and
    // gets one element per line. A plain value stays on its line at any length, as it cannot be
    // split.
    if (!j.is_structured() || j.empty() || Flat(j)) {
        std::string line;
        PrintInline(j, line);
        if (!j.is_structured() || line.size() <= 100) {
            out += line;
            return;
        }
    }
    std::string pad(static_cast<size_t>(indent + 2), ' ');
    bool first = true;
    out += j.is_array() ? "[\n" : "{\n";
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!first) out += ",\n";
        first = false;
        out += pad;
        if (j.is_object()) out += Ordered(it.key()).dump() + ": ";
        Print(it.value(), out, indent + 2);
    }
    // The closing bracket goes back to the indent of the line that opened it, two less than the
    // elements.
    out += '\n' + std::string(static_cast<size_t>(indent), ' ') + (j.is_array() ? ']' : '}');
}

}  // namespace

Json Serialize(const GameObject* root) {
    // The JSON null returned here is no valid template: Parse refuses it as not being an object.
    if (!root || root->IsDestroyed()) return Json();
    WriteContext ctx;
    ctx.pathOf = [root](const Object* target, std::string& path) {
        // Only game objects have a path. For another target, or one PathFromRoot cannot name, the
        // function returns false.
        const auto* go = dynamic_cast<const GameObject*>(target);
        return go && PathFromRoot(root, go, path);
    };
    return Json{{"format", ObjectTemplate::kFormat}, {"root", WriteNode(root, ctx)}};
}

// Writes to a ".tmp" file beside the target and renames it into place at the end, so a failure
// while writing leaves an earlier version of the target as it was.
bool SaveTemplate(const Json& doc, const fs::path& file) {
    std::error_code ec;
    // An error from creating the folders is not reported here; it shows when the file below cannot
    // be opened.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    fs::path temp = file;
    temp += ".tmp";
    {
        // Binary mode keeps the line ends as '\n' on each platform. The enclosing block closes the
        // stream before the rename, which some platforms refuse for an open file.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            Log::Error("Cannot write template {}: the file cannot be created", file.string());
            return false;
        }
        std::string text;
        Print(ToOrdered(doc, Shape::Document), text, 0);
        out << text << '\n';
        // Flushing first brings out errors that were still waiting in the buffer, such as a full
        // disk, while the target is untouched.
        if (!out.flush()) {
            Log::Error("Cannot write template {}: writing failed", file.string());
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, file, ec);
    if (ec) {
        // Logged before the clean-up, because removing the temporary file reuses `ec` and would
        // overwrite the reason.
        Log::Error("Cannot write template {}: {}", file.string(), ec.message());
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool SaveTemplate(const GameObject* root, const fs::path& file) {
    // Checked here because Serialize would return null for such an object, and the other overload
    // would write that to the file as a document.
    if (!root || root->IsDestroyed()) {
        Log::Error("Cannot write template {}: there is no object to write", file.string());
        return false;
    }
    return SaveTemplate(Serialize(root), file);
}

}  // namespace ke
