#pragma once
// Object templates: JSON object trees that are copied into the scene.
//
//   {"format": 1, "root": OBJECT}
//   OBJECT = {"name": "Door", "active": true, "layer": 0,
//             "transform": {"position": [x, y, z], "rotation": [x, y, z], "scale": [x, y, z]},
//             "components": [{"type": "Hinge", "enabled": true, "fields": {...}}],
//             "children": [OBJECT or NESTED, ...]}
//   Every key but the root's "format" may be left out: name "GameObject",
//   active, layer 0, no offset, rotation or scale, no components or children.
//   position takes 2 or 3 numbers (z 0), rotation Euler degrees as 3 numbers
//   or one number about z, scale 2 or 3 numbers (z 1) or one for all axes.
//   UI objects give "rect" instead of "transform": anchorMin, anchorMax, pivot,
//   anchoredPosition, sizeDelta (2 numbers each), and optionally position (its
//   z under a rectangle; all of it when the parent is no rectangle), rotation
//   and scale.
//   NESTED = {"template": "Path/To/Template", "name"?, "active"?, "layer"?, "transform"? or "rect"?,
//             "overrides"?: [{"path": "Label", "component": "Text", "fields": {"text": "OK"}}, ...],
//             "children"?: [OBJECT or NESTED, ...]}
//   copies another template there; the keys given replace those of its root,
//   each override changes the object at its path below that root (object
//   keys, or the fields of one component: "Text[1]" is the second Text), and
//   children are added under the root (README.md has the whole syntax).
//   Unknown keys, unknown component types and unknown fields are errors.
//
// Fields are read through the type registry. References inside a template
// name objects by their path from the copy's root: {"ref": ""} is the root,
// {"ref": "A/B"} the first child A, then its first child B; "Slot[2]" is the
// third child named "Slot" when no child carries that exact name. A component
// is named with {"ref": "A/B", "component": "Hinge"}. References inside a
// nested template stay relative to its own root; those in its overrides and
// added children belong to the outer file, relative to the outer root.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"

namespace ke {

class Transform;

class ObjectTemplate {
public:
    static constexpr int kFormat = 1;

    // Parses a template document. `file` names it in messages; nested
    // templates are loaded from the resources. On failure gives none and
    // error tells the file, where and what.
    static std::shared_ptr<const ObjectTemplate> Parse(const Json& doc, std::string file, std::string& error);
    // The same, logging the failure as one error line.
    static std::shared_ptr<const ObjectTemplate> Parse(const Json& doc, std::string file);

    ~ObjectTemplate();
    ObjectTemplate(const ObjectTemplate&) = delete;
    ObjectTemplate& operator=(const ObjectTemplate&) = delete;

    const std::string& file() const { return file_; }
    const std::string& rootName() const;
    // Objects and components one copy creates (nested templates included,
    // transforms not counted as components).
    int ObjectCount() const { return objectCount_; }
    int ComponentCount() const { return componentCount_; }
    // Components of the named type one copy creates (nested templates
    // included): a caller that needs exactly one can tell before copying.
    int CountComponents(std::string_view typeName) const;

    struct Node;

private:
    friend struct TemplateBuilder;
    ObjectTemplate();
    std::string file_;
    std::unique_ptr<Node> root_;
    int objectCount_ = 0;
    int componentCount_ = 0;
};

// Copies a template into the current engine's scene, under parent (its own
// transform values are then local to parent). With a world position or
// rotation those replace the root's. The copy's components wake once the
// whole copy exists and its references are resolved. Gives the copy's root,
// or none (with one error line) when the template cannot be built; nothing of
// a failed copy stays in the scene.
GameObject* Instantiate(const ObjectTemplate& tpl, Transform* parent = nullptr,
                        std::optional<Vec3> worldPosition = std::nullopt,
                        std::optional<Quat> worldRotation = std::nullopt);
GameObject* Instantiate(const std::shared_ptr<const ObjectTemplate>& tpl, Transform* parent = nullptr,
                        std::optional<Vec3> worldPosition = std::nullopt,
                        std::optional<Quat> worldRotation = std::nullopt);
// By resource path ("Ni/Ni3"); a missing template is an error here.
GameObject* Instantiate(std::string_view path, Transform* parent = nullptr,
                        std::optional<Vec3> worldPosition = std::nullopt,
                        std::optional<Quat> worldRotation = std::nullopt);
GameObject* Instantiate(const TemplateRef& ref, Transform* parent = nullptr,
                        std::optional<Vec3> worldPosition = std::nullopt,
                        std::optional<Quat> worldRotation = std::nullopt);

// The object tree below root (root included) as a template document. Nested
// templates come out expanded; references to objects outside the tree are
// written as null (with a warning).
Json Serialize(const GameObject* root);
// Writes Serialize(root) to a file, keys in a readable order. False (logged) on failure.
bool SaveTemplate(const GameObject* root, const std::filesystem::path& file);
bool SaveTemplate(const Json& doc, const std::filesystem::path& file);

// Finds an object below root by a reference path (see above).
GameObject* FindByTemplatePath(GameObject* root, std::string_view path);

}  // namespace ke
