/*
 * Runs the authoring components over template files. Each entry point works on live objects,
 * applies a component held on an inactive object, saves the result and destroys what it made
 * whether or not the save worked. Simplifying and removing duplicates edit a loaded template,
 * while the grid is built from nothing and edited as JSON before it is saved.
 */
#include "game/authoring/offline/AuthoringFiles.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/resources/Resources.h"
#include "game/authoring/GridMaker.h"
#include "game/authoring/PolygonColliderSimplifier.h"
#include "game/authoring/RemoveDuplicateObjects.h"

namespace kelvorn::authoring {
namespace {

// The caller owns the returned object and has to destroy it; null means the load failed.
ke::GameObject* Load(const std::filesystem::path& in) {
    std::ifstream f(in);
    if (!f) {
        ke::Log::Error("Cannot read {}", in.string());
        return nullptr;
    }
    // The last argument turns parse exceptions off, so bad input shows up as a discarded value.
    ke::Json doc = ke::Json::parse(f, nullptr, false);
    if (doc.is_discarded()) {
        ke::Log::Error("{} is not JSON", in.string());
        return nullptr;
    }
    auto tpl = ke::ObjectTemplate::Parse(doc, in.string());
    if (!tpl) return nullptr;
    return ke::Instantiate(tpl);
}

int Points(const ke::PolygonCollider2D& c) {
    int n = 0;
    for (int i = 0; i < c.pathCount(); ++i) n += static_cast<int>(c.GetPath(i).size());
    return n;
}

}  // namespace

bool SimplifyFile(const std::filesystem::path& in, const std::filesystem::path& out, const SimplifyOptions& options,
                  SimplifyReport& report) {
    ke::GameObject* root = Load(in);
    if (!root) return false;
    ke::GameObject* tool = ke::GameObject::Create("PolygonColliderSimplifier");
    tool->SetActive(false);  // its own start would look for a collider of its own
    auto* simplifier = tool->AddComponent<PolygonColliderSimplifier>();
    simplifier->tolerance = options.tolerance;
    simplifier->convertHolesToHexagons = options.convertHolesToHexagons;
    simplifier->hexagonScaleFactor = options.hexagonScaleFactor;
    for (ke::PolygonCollider2D* c : root->GetComponentsInChildren<ke::PolygonCollider2D>(true)) {
        ++report.colliders;
        // Simplifying keeps the number of paths, so only the points are counted again after it.
        // The counters add to what the report already holds.
        report.pathsBefore += c->pathCount();
        report.pointsBefore += Points(*c);
        simplifier->SimplifyCollider(*c);
        report.pointsAfter += Points(*c);
        // Has to be read here, as the next collider's run clears the list.
        for (int i : simplifier->skippedPaths) report.skipped.push_back(fmt::format("{}: path {}", c->name(), i));
    }
    bool ok = ke::SaveTemplate(root, out);
    ke::Destroy(root);
    ke::Destroy(tool);
    return ok;
}

bool RemoveDuplicatesFile(const std::filesystem::path& in, const std::filesystem::path& out, DuplicateReport& report, int depth) {
    ke::GameObject* root = Load(in);
    if (!root) return false;
    ke::GameObject* tool = ke::GameObject::Create("RemoveDuplicateObjects");
    tool->SetActive(false);
    auto* remover = tool->AddComponent<RemoveDuplicateObjects>();
    std::vector<ke::GameObject*> shapes{root};
    // Goes down one level per pass, and a depth below 1 counts as 1. At depth 2 the list goes from
    // the root to its children, then to theirs.
    for (int d = 0; d < std::max(1, depth); ++d) {
        std::vector<ke::GameObject*> below;
        for (ke::GameObject* g : shapes)
            for (ke::Transform* t : g->transform()->children()) below.push_back(t->gameObject());
        shapes = std::move(below);
    }
    // Taken before the run, because the loop below relies on a destroyed shape's reference reading
    // as null, which a raw pointer would not do.
    std::vector<ke::Ref<ke::GameObject>> live(shapes.begin(), shapes.end());
    // The duplicates go from the live copy; the output is written from it.
    remover->RemoveDuplicates(shapes);
    report.removed = remover->removed;
    for (const auto& g : live)
        if (g) report.kept.push_back(g->name());
    bool ok = ke::SaveTemplate(root, out);
    ke::Destroy(root);
    ke::Destroy(tool);
    return ok;
}

bool GridFile(const std::string& templatePathOrFile, const std::filesystem::path& out, int rows, int columns, float spacing) {
    std::filesystem::path file(templatePathOrFile);
    std::string resource = templatePathOrFile;
    // A file outside the resources is read through the overlay folder.
    std::optional<std::filesystem::path> overlay;
    if (file.extension() == ".json") {
        // "sets/a.json" gives the overlay folder "sets" and the resource "a". The cache is dropped
        // so that a template already loaded under that name is not used instead.
        overlay = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
        resource = file.stem().string();
        ke::Resources::SetOverlayFolder(overlay);
        ke::Resources::ClearCache();
    }
    ke::GameObject* grid = ke::GameObject::Create("Grid");
    // Kept inactive so that its own start does not lay a second grid.
    grid->SetActive(false);
    auto* maker = grid->AddComponent<GridMaker>();
    maker->objectTemplate.path = resource;
    maker->rows = rows;
    maker->columns = columns;
    maker->spacing = spacing;
    maker->GenerateGrid();
    // 3 rows of 3 must give 9 children; with any other count nothing is written.
    bool ok = static_cast<int>(grid->transform()->children().size()) == rows * columns;
    if (!ok) ke::Log::Error("GridMaker: could not copy '{}'", templatePathOrFile);
    if (ok) {
        // The tool is not part of what it makes.
        ke::Json doc = ke::Serialize(grid);
        // Left in the output, the component would lay another grid when the saved object starts.
        ke::Json& comps = doc["root"]["components"];
        if (comps.is_array())
            for (auto it = comps.begin(); it != comps.end();)
                it = (*it).value("type", "") == "GridMaker" ? comps.erase(it) : it + 1;
        doc["root"]["active"] = true;
        ok = ke::SaveTemplate(doc, out);
    }
    ke::Destroy(grid);
    if (overlay) {
        // Leaves no overlay set, so a caller that had one must set it again.
        ke::Resources::SetOverlayFolder(std::nullopt);
        ke::Resources::ClearCache();
    }
    return ok;
}

}  // namespace kelvorn::authoring
