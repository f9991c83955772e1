#pragma once
// The type registry: each component (and each data record) declares its
// fields once, and templates, configuration files and data records are read
// and written through that declaration.
//
//   struct Shelf : ke::Component {
//       static void Reflect(ke::TypeBuilder<Shelf>& t) {
//           t.Field("_ID", &Shelf::_ID).Field("items", &Shelf::items);
//       }
//   };
//   KE_REGISTER_COMPONENT(Shelf);   // in Shelf.cpp
//
// Field codecs (FieldIO<F>) cover numbers, bools, text, enumerations with
// ToString/TryParse, vectors and colours, lists, handles to objects and
// components of the same template ({"ref": "Child/Path", "component": "Type"}),
// events bound to methods, template references and nested records. Other
// modules add codecs for their own types (sprites, clips) by specialising
// FieldIO.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace ke {

using Json = nlohmann::json;

class Object;
class GameObject;
class Component;
class Transform;
struct TypeInfo;

// State of one read: where we are (for messages), the first error, and the
// reference fix-ups that run once the whole object tree exists.
class ReadContext {
public:
    std::string file;   // the file being read, for messages
    std::string where;  // the object/component/field being read
    bool ok = true;
    std::string error;

    void Fail(std::string_view message);
    bool Failed() const { return !ok; }

    // Finds an object of the tree being built by its path from the root
    // ("" is the root itself). Set by the loader; without it references fail.
    std::function<GameObject*(std::string_view path)> findObject;
    std::vector<std::function<void()>> fixups;
};

// State of one write: how to name objects by their path from the root.
class WriteContext {
public:
    std::function<bool(const Object* target, std::string& path)> pathOf;
};

// Primary template: a field type without a codec is a compile error.
template <class F, class Enable = void>
struct FieldIO;

struct FieldInfo {
    std::string name;
    std::function<void(void* obj, const Json& j, ReadContext& ctx)> read;
    std::function<Json(const void* obj, WriteContext& ctx)> write;
    // Set when the value read depends on the text alone (no reference into
    // the tree being built): takes the field's value from a read object and
    // gives what sets that value on another, so later copies of a template
    // need not decode the text again.
    std::function<std::function<void(void* to)>(const void* from)> keep;
};

// Whether a field of type F may take its value from an earlier copy instead
// of reading its text again (see FieldInfo::keep): codecs of plain values say
// so with kPlainValue; lists and records are plain when what they hold is.
template <class F>
bool PlainValue();

struct MethodInfo {
    std::string name;
    std::function<void(void* obj)> call0;
    std::function<void(void* obj, int)> callInt;
    std::function<void(void* obj, float)> callFloat;
    std::function<void(void* obj, bool)> callBool;
    std::function<void(void* obj, const std::string&)> callString;
};

struct TypeInfo {
    std::string name;
    std::type_index type = std::type_index(typeid(void));
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    // Components only: adds one to an object.
    std::function<Component*(GameObject&)> addTo;
    // Components only: cast from Component* to the void* the fields expect.
    std::function<void*(Component*)> fromComponent;

    const FieldInfo* FindField(std::string_view n) const;
    const MethodInfo* FindMethod(std::string_view n) const;
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class F, class C>
        requires std::is_base_of_v<C, T> || std::is_same_v<C, T>
    TypeBuilder& Field(const char* name, F C::*member) {
        FieldInfo f;
        f.name = name;
        f.read = [member](void* obj, const Json& j, ReadContext& ctx) {
            FieldIO<F>::Read(j, static_cast<T*>(obj)->*member, ctx);
        };
        f.write = [member](const void* obj, WriteContext& ctx) {
            return FieldIO<F>::Write(static_cast<const T*>(obj)->*member, ctx);
        };
        if constexpr (std::is_copy_constructible_v<F> && std::is_copy_assignable_v<F>)
            if (PlainValue<F>())
                f.keep = [member](const void* from) -> std::function<void(void*)> {
                    return [member, value = static_cast<const T*>(from)->*member](void* to) {
                        static_cast<T*>(to)->*member = value;
                    };
                };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    template <class C>
        requires std::is_base_of_v<C, T> || std::is_same_v<C, T>
    TypeBuilder& Method(const char* name, void (C::*fn)()) {
        MethodInfo& m = MethodSlot(name);
        m.call0 = [fn](void* obj) { (static_cast<T*>(obj)->*fn)(); };
        return *this;
    }
    template <class C, class A>
        requires std::is_base_of_v<C, T> || std::is_same_v<C, T>
    TypeBuilder& Method(const char* name, void (C::*fn)(A)) {
        MethodInfo& m = MethodSlot(name);
        using D = std::remove_cvref_t<A>;
        if constexpr (std::is_same_v<D, bool>) {
            m.callBool = [fn](void* obj, bool v) { (static_cast<T*>(obj)->*fn)(v); };
        } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
            m.callInt = [fn](void* obj, int v) { (static_cast<T*>(obj)->*fn)(static_cast<D>(v)); };
        } else if constexpr (std::is_floating_point_v<D>) {
            m.callFloat = [fn](void* obj, float v) { (static_cast<T*>(obj)->*fn)(static_cast<D>(v)); };
        } else if constexpr (std::is_convertible_v<const std::string&, A>) {
            m.callString = [fn](void* obj, const std::string& v) { (static_cast<T*>(obj)->*fn)(v); };
        } else {
            static_assert(sizeof(A) == 0, "methods bound by name take nothing, a bool, a number or text");
        }
        return *this;
    }

private:
    MethodInfo& MethodSlot(const char* name) {
        for (auto& m : info_.methods)
            if (m.name == name) return m;
        info_.methods.push_back({});
        info_.methods.back().name = name;
        return info_.methods.back();
    }
    TypeInfo& info_;
};

template <class T>
concept Reflectable = requires(TypeBuilder<T>& b) { T::Reflect(b); };

class TypeRegistry {
public:
    static TypeRegistry& Instance();

    template <class T>
    static bool RegisterComponent(const char* name);

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    // The registered type of a live component (its most derived registered type).
    const TypeInfo* Of(const Component* c) const;
    std::vector<std::string> ComponentNames() const;

private:
    void Add(std::unique_ptr<TypeInfo> info);
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

// Field tables of plain records (data files, item records), built on first use.
template <class R>
const TypeInfo& RecordInfo() {
    static const TypeInfo info = [] {
        TypeInfo i;
        i.type = std::type_index(typeid(R));
        i.name = typeid(R).name();
        TypeBuilder<R> b(i);
        R::Reflect(b);
        return i;
    }();
    return info;
}

// Reads the fields of a JSON object into obj (unknown fields are an error;
// missing fields keep their values).
void ReadFields(const TypeInfo& type, void* obj, const Json& j, ReadContext& ctx);
Json WriteFields(const TypeInfo& type, const void* obj, WriteContext& ctx);

template <class R>
bool ReadRecord(const Json& j, R& out, ReadContext& ctx) {
    ReadFields(RecordInfo<R>(), &out, j, ctx);
    return ctx.ok;
}
template <class R>
Json WriteRecord(const R& r) {
    WriteContext ctx;
    return WriteFields(RecordInfo<R>(), &r, ctx);
}

// Resolves {"ref": path, "component": type} against the tree being built:
// the object itself, its transform, or its first component that `accepts`.
Object* ResolveReference(const Json& j, bool wantObject, bool wantTransform,
                         const std::function<bool(Object*)>& accepts, ReadContext& ctx);
// Writes a reference to target, or null when it is outside the written tree.
Json WriteReference(const Object* target, WriteContext& ctx);

// A reference to an object template among the packaged resources.
struct TemplateRef {
    std::string path;
    bool empty() const { return path.empty(); }
    bool operator==(const TemplateRef&) const = default;
};

// ---- codecs ----

namespace detail {
std::string JsonKind(const Json& j);
// Out of line: g++ 12 warns falsely (-Wrestrict) on the message built inline.
void FailNotEnumValue(const std::string& text, ReadContext& ctx);
}

template <>
struct FieldIO<bool> {
    static constexpr bool kPlainValue = true;
    static void Read(const Json& j, bool& v, ReadContext& ctx) {
        if (j.is_boolean()) v = j.get<bool>();
        else if (j.is_number_integer()) v = j.get<long long>() != 0;
        else ctx.Fail("expected true or false, found " + detail::JsonKind(j));
    }
    static Json Write(bool v, WriteContext&) { return v; }
};

template <class F>
struct FieldIO<F, std::enable_if_t<std::is_integral_v<F> && !std::is_same_v<F, bool>>> {
    static constexpr bool kPlainValue = true;
    static void Read(const Json& j, F& v, ReadContext& ctx) {
        using Limits = std::numeric_limits<F>;
        bool fits = false;
        if (j.is_number_unsigned()) {
            unsigned long long n = j.get<unsigned long long>();
            fits = std::in_range<F>(n);
            if (fits) v = static_cast<F>(n);
        } else if (j.is_number_integer()) {
            long long n = j.get<long long>();
            fits = std::in_range<F>(n);
            if (fits) v = static_cast<F>(n);
        } else if (j.is_number_float()) {
            double d = j.get<double>();
            if (d != std::trunc(d)) {
                ctx.Fail("expected a whole number, found " + detail::JsonKind(j));
                return;
            }
            // Bounds compared as doubles first: casting a value beyond the type is undefined.
            const double top = std::ldexp(1.0, Limits::digits);  // one past the largest value
            fits = d < top && (Limits::is_signed ? d >= -top : d >= 0.0);
            if (fits) v = static_cast<F>(d);
        } else {
            ctx.Fail("expected a whole number, found " + detail::JsonKind(j));
            return;
        }
        if (!fits)
            ctx.Fail(fmt::format("{} lies outside the whole numbers from {} to {}", j.dump(), +Limits::min(), +Limits::max()));
    }
    static Json Write(F v, WriteContext&) { return v; }
};

template <class F>
struct FieldIO<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static constexpr bool kPlainValue = true;
    static void Read(const Json& j, F& v, ReadContext& ctx) {
        if (j.is_number()) v = j.get<F>();
        else ctx.Fail("expected a number, found " + detail::JsonKind(j));
    }
    static Json Write(F v, WriteContext&) { return v; }
};

template <>
struct FieldIO<std::string> {
    static constexpr bool kPlainValue = true;
    static void Read(const Json& j, std::string& v, ReadContext& ctx) {
        if (j.is_string()) v = j.get<std::string>();
        else if (j.is_null()) v.clear();
        else ctx.Fail("expected text, found " + detail::JsonKind(j));
    }
    static Json Write(const std::string& v, WriteContext&) { return v; }
};

// Enumerations are written by name; a number is accepted on reading.
template <class E>
struct FieldIO<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr bool kPlainValue = true;
    static void Read(const Json& j, E& v, ReadContext& ctx) {
        if (j.is_string()) {
            E parsed{};
            const std::string& name = j.get_ref<const std::string&>();
            if (TryParse(name, parsed)) v = parsed;
            else ctx.Fail(fmt::format("'{}' is not a value of this enumeration", name));
        } else if (j.is_number_integer()) {
            v = static_cast<E>(j.get<int>());
        } else {
            ctx.Fail("expected an enumeration name, found " + detail::JsonKind(j));
        }
    }
    static Json Write(E v, WriteContext&) { return std::string(ToString(v)); }
};

namespace detail {
bool ReadFloats(const Json& j, float* out, int minCount, int maxCount, ReadContext& ctx);
}

template <>
struct FieldIO<Vec2> {
    static constexpr bool kPlainValue = true;
    static void Read(const Json& j, Vec2& v, ReadContext& ctx) {
        float f[2] = {v.x, v.y};
        if (detail::ReadFloats(j, f, 2, 2, ctx)) v = {f[0], f[1]};
    }
    static Json Write(Vec2 v, WriteContext&) { return Json::array({v.x, v.y}); }
};

template <>
struct FieldIO<Vec3> {
    static constexpr bool kPlainValue = true;
    static void Read(const Json& j, Vec3& v, ReadContext& ctx) {
        float f[3] = {v.x, v.y, 0};
        if (detail::ReadFloats(j, f, 2, 3, ctx)) v = {f[0], f[1], f[2]};
    }
    static Json Write(Vec3 v, WriteContext&) { return Json::array({v.x, v.y, v.z}); }
};

// Colours: [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldIO<Color> {
    static constexpr bool kPlainValue = true;
    static void Read(const Json& j, Color& v, ReadContext& ctx);
    static Json Write(Color v, WriteContext&) { return Json::array({v.r, v.g, v.b, v.a}); }
};

template <>
struct FieldIO<Rect> {
    static constexpr bool kPlainValue = true;
    static void Read(const Json& j, Rect& v, ReadContext& ctx) {
        float f[4] = {};
        if (detail::ReadFloats(j, f, 4, 4, ctx)) v = {f[0], f[1], f[2], f[3]};
    }
    static Json Write(Rect v, WriteContext&) { return Json::array({v.x, v.y, v.width, v.height}); }
};

template <class F>
struct FieldIO<std::vector<F>> {
    static constexpr bool kListOf = true;
    static void Read(const Json& j, std::vector<F>& v, ReadContext& ctx) {
        if (j.is_null()) {
            v.clear();
            return;
        }
        if (!j.is_array()) {
            ctx.Fail("expected a list, found " + detail::JsonKind(j));
            return;
        }
        // Elements are filled in place: reference fix-ups keep their addresses.
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size() && ctx.ok; ++i) FieldIO<F>::Read(j[i], v[i], ctx);
    }
    static Json Write(const std::vector<F>& v, WriteContext& ctx) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(FieldIO<F>::Write(e, ctx));
        return a;
    }
};

template <>
struct FieldIO<TemplateRef> {
    static constexpr bool kPlainValue = true;
    static void Read(const Json& j, TemplateRef& v, ReadContext& ctx) {
        if (j.is_null()) v.path.clear();
        else if (j.is_string()) v.path = j.get<std::string>();
        else if (j.is_object() && j.contains("template") && j["template"].is_string()) v.path = j["template"].get<std::string>();
        else ctx.Fail("expected a template path, found " + detail::JsonKind(j));
    }
    static Json Write(const TemplateRef& v, WriteContext&) { return v.empty() ? Json() : Json(v.path); }
};

// Handles to objects and components inside the same template.
template <class T>
struct FieldIO<Ref<T>> {
    static void Read(const Json& j, Ref<T>& v, ReadContext& ctx) {
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string()) {
            ctx.Fail("expected a reference {\"ref\": \"path\"}, found " + detail::JsonKind(j));
            return;
        }
        Ref<T>* slot = &v;
        Json copy = j;
        std::string where = ctx.where;
        ctx.fixups.push_back([slot, copy, where, &ctx] {
            std::string saved = ctx.where;
            ctx.where = where;
            Object* o = ResolveReference(copy, std::is_same_v<T, GameObject>, std::is_base_of_v<Transform, T>,
                                         [](Object* c) { return dynamic_cast<T*>(c) != nullptr; }, ctx);
            if (o) *slot = Ref<T>(dynamic_cast<T*>(o));
            ctx.where = saved;
        });
    }
    static Json Write(const Ref<T>& v, WriteContext& ctx) { return WriteReference(v.Get(), ctx); }
};

// Events bound to methods of components in the same template:
// [{"ref": "Path", "component": "Type", "method": "Click_Play"}, ...];
// "arg" passes a constant to a method taking one value.
namespace detail {
void BindEventListener(const Json& binding, ReadContext& ctx,
                       std::function<void(std::function<void(const Json* runtimeArg)>)> add);
}

template <class... Args>
struct FieldIO<Event<Args...>> {
    static void Read(const Json& j, Event<Args...>& v, ReadContext& ctx) {
        if (j.is_null()) return;
        if (!j.is_array()) {
            ctx.Fail("expected a list of listeners, found " + detail::JsonKind(j));
            return;
        }
        // A list read sets the bindings: a template override replaces those of the template it overrides.
        v.RemoveAllListeners();
        for (const auto& binding : j) {
            detail::BindEventListener(binding, ctx, [&v](std::function<void(const Json*)> call) {
                v.AddListener([call](Args... args) {
                    if constexpr (sizeof...(Args) == 1) {
                        Json arg = (Json(args), ...);
                        call(&arg);
                    } else {
                        call(nullptr);
                    }
                });
            });
        }
    }
    // Listeners bound in code cannot be written; bindings are not round-tripped.
    static Json Write(const Event<Args...>&, WriteContext&) { return Json(); }
};

// Nested records.
template <class R>
struct FieldIO<R, std::enable_if_t<Reflectable<R> && !std::is_base_of_v<Object, R>>> {
    static constexpr bool kRecord = true;
    static void Read(const Json& j, R& v, ReadContext& ctx) { ReadFields(RecordInfo<R>(), &v, j, ctx); }
    static Json Write(const R& v, WriteContext& ctx) { return WriteFields(RecordInfo<R>(), &v, ctx); }
};

template <class F>
bool PlainValue() {
    if constexpr (requires { FieldIO<F>::kPlainValue; }) {
        return FieldIO<F>::kPlainValue;
    } else if constexpr (requires { FieldIO<F>::kListOf; }) {
        return PlainValue<typename F::value_type>();
    } else if constexpr (requires { FieldIO<F>::kRecord; }) {
        for (const FieldInfo& f : RecordInfo<F>().fields)
            if (!f.keep) return false;
        return true;
    } else {
        return false;
    }
}

// ---- registration ----

template <class T>
bool TypeRegistry::RegisterComponent(const char* name) {
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = std::type_index(typeid(T));
    if constexpr (Reflectable<T>) {
        TypeBuilder<T> b(*info);
        T::Reflect(b);
    }
    info->addTo = [](GameObject& go) -> Component* { return go.template AddComponent<T>(); };
    info->fromComponent = [](Component* c) -> void* { return static_cast<T*>(c); };
    Instance().Add(std::move(info));
    return true;
}

}  // namespace ke

#define KE_REGISTER_COMPONENT(T) \
    [[maybe_unused]] static const bool ke_registered_component_##T = ::ke::TypeRegistry::RegisterComponent<T>(#T)
