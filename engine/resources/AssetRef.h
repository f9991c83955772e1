#pragma once
// A field that names a data record among the packaged resources
// ("Data/Colours"); the record is loaded when the field is read.
#include <memory>
#include <string>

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
        v.asset = Resources::Load<T>(v.path);
        if (!v.asset) ctx.Fail("the resource '" + v.path + "' is missing or unreadable");
    }
    static Json Write(const AssetRef<T>& v, WriteContext&) { return v.path.empty() ? Json() : Json(v.path); }
};

}  // namespace ke
