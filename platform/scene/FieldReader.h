/*
 * Maps a C++ field type to the code that checks a JSON value and stores it, chosen at compile time
 * through specialisations of FieldReader. Plain values are written at once, and lists hand their
 * elements to the element type's reader. Object and component references only record a path during
 * Read; LoadContext runs the lookup later, so the target field must stay at the same address until
 * then.
 */
#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/EnumNames.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/outside/OutsideInput.h"
#include "platform/scene/LoadContext.h"
#include "platform/scene/Object.h"

namespace engine {

// Reads one scene-set value of type M from its JSON form. Specialise it for new field types
// (sprites, clips, ...); a wrong value throws LoadError with a short reason.
template <class M, class Enable = void>
struct FieldReader;

// A struct whose fields are read like a component's: specialise with
//   static const FieldList<S>& Get();
template <class S>
struct StructFields;

// The primary FieldReader is only declared, so a type without a matching specialisation fails this
// test instead of failing deep inside a Read.
template <class M>
concept ReadableField = requires(M& out, const nlohmann::json& v, LoadContext& ctx) { FieldReader<M>::Read(out, v, ctx); };

const char* JsonTypeName(const nlohmann::json& value);

template <>
struct FieldReader<bool> {
    static void Read(bool& out, const nlohmann::json& v, LoadContext&) {
        if (!v.is_boolean()) throw LoadError(std::string("expected true or false, found ") + JsonTypeName(v));
        out = v.get<bool>();
    }
};

template <class M>
struct FieldReader<M, std::enable_if_t<std::is_arithmetic_v<M> && !std::is_same_v<M, bool>>> {
    static void Read(M& out, const nlohmann::json& v, LoadContext&) {
        if (!v.is_number()) throw LoadError(std::string("expected a number, found ") + JsonTypeName(v));
        // For whole-number fields 5 is accepted but 5.0 is refused, since the JSON parser stores
        // it as a floating value. Floating fields take both.
        if constexpr (std::is_integral_v<M>) {
            if (!v.is_number_integer()) throw LoadError("expected a whole number");
        }
        out = v.get<M>();
    }
};

template <>
struct FieldReader<std::string> {
    static void Read(std::string& out, const nlohmann::json& v, LoadContext&) {
        if (!v.is_string()) throw LoadError(std::string("expected a text, found ") + JsonTypeName(v));
        out = v.get<std::string>();
    }
};

template <>
struct FieldReader<Vector2> {
    static void Read(Vector2& out, const nlohmann::json& v, LoadContext& ctx);
};
template <>
struct FieldReader<Vector3> {
    static void Read(Vector3& out, const nlohmann::json& v, LoadContext& ctx);
};
template <>
struct FieldReader<Color> {
    static void Read(Color& out, const nlohmann::json& v, LoadContext& ctx);
};

template <NamedEnum E>
struct FieldReader<E> {
    static void Read(E& out, const nlohmann::json& v, LoadContext&) {
        if (!v.is_string()) throw LoadError("expected a value name");
        const auto value = EnumFromName<E>(v.get<std::string>());
        if (!value) throw LoadError("unknown value name \"" + ShownText(v.get<std::string>()) + "\"");
        out = *value;
    }
};

template <class M>
struct FieldReader<std::vector<M>> {
    static void Read(std::vector<M>& out, const nlohmann::json& v, LoadContext& ctx) {
        if (!v.is_array()) throw LoadError(std::string("expected a list, found ") + JsonTypeName(v));
        out.clear();
        // The list gets its full size before an element is read: a reference element defers a
        // lambda holding the address of out[i], which growing the vector later could invalidate.
        out.resize(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) FieldReader<M>::Read(out[i], v[i], ctx);
    }
};

// A reference to an object of the same file by its path ("Root/Child"), or null.
std::string ReferencePath(const nlohmann::json& v);

template <class T>
struct FieldReader<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T> || std::is_same_v<T, Object>>> {
    static void Read(Ref<T>& out, const nlohmann::json& v, LoadContext& ctx) {
        // Cleared first, so a null value, or a path that later fails to resolve, leaves the
        // reference empty.
        out.Reset();
        if (v.is_null()) return;
        const std::string path = ReferencePath(v);
        // The target may come later in the file, so the lookup waits for ResolveDeferred. path is
        // captured by value because it is a local; out and ctx are captured by reference and must
        // still exist when the lambda runs.
        ctx.Defer([&out, &ctx, path] {
            Object* target = ctx.Resolve(path);
            if (!target) throw LoadError("no object at \"" + ShownText(path) + "\"");
            if constexpr (std::is_same_v<T, Object>) {
                out = target;
            } else {
                T* component = target->template GetComponent<T>();
                if (!component) throw LoadError("object \"" + ShownText(path) + "\" has no component of the field's kind");
                out = component;
            }
        });
    }
};

}  // namespace engine
