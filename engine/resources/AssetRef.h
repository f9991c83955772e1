#pragma once
// A field that names a data record among the packaged resources
// ("Data/Colours"); the record is loaded when the field is read.
//
// A record type may bring its own loader, `static T Load(std::string_view
// path)`, that always gives a record: it falls back by its own rule (skips a
// bad entry, keeps a built-in value) and logs its own line, so a fault in
// that file costs only what the loader drops, never the fields beside it.
#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Registry.h"
#include "engine/resources/Resources.h"

namespace ke {

template <class T>
struct AssetRef {
    std::string path;
    std::shared_ptr<const T> asset;

    const T* get() const { return asset.get(); }
    const T* operator->() const { return asset.get(); }
    explicit operator bool() const { return asset != nullptr; }
};

template <class T>
struct FieldIO<AssetRef<T>> {
    static void Read(const Json& j, AssetRef<T>& v, ReadContext& ctx) {
        if (j.is_null()) {
            v = {};
            return;
        }
        if (!j.is_string()) {
            ctx.Fail("expected a resource path, found " + detail::JsonKind(j));
            return;
        }
        v.path = j.get<std::string>();
        if constexpr (requires(std::string_view p) {
                          { T::Load(p) } -> std::same_as<T>;
                      }) {
            v.asset = std::make_shared<const T>(T::Load(v.path));
            return;
        }
        v.asset = Resources::Load<T>(v.path);
        if (!v.asset) ctx.Fail("the resource '" + v.path + "' is missing or unreadable");
    }
    static Json Write(const AssetRef<T>& v, WriteContext&) { return v.path.empty() ? Json() : Json(v.path); }
};

}  // namespace ke
