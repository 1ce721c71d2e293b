#pragma once
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/FieldReader.h"

namespace engine {

// The scene-set fields of a component kind or struct, each declared once by name and member.
template <class T>
class FieldList {
public:
    // The member may be declared in a base class of T.
    template <class M, class Owner>
        requires std::is_base_of_v<Owner, T>
    FieldList& Add(std::string name, M Owner::*member) {
        static_assert(ReadableField<M>, "no FieldReader for this field type");
        fields_.push_back({std::move(name), [member](T& target, const nlohmann::json& v, LoadContext& ctx) {
                               FieldReader<M>::Read(static_cast<Owner&>(target).*member, v, ctx);
                           }});
        return *this;
    }

    // Reads every key of `values` except those in `reserved`; an unknown key or a bad value is
    // logged with its place and the other fields are still read. Inside a struct field the place
    // reads "inner in outer", so a struct's field is not taken for the component's own of that name.
    void Apply(T& target, const nlohmann::json& values, LoadContext& ctx,
               std::initializer_list<std::string_view> reserved = {}) const {
        const std::string outer = ctx.field;
        for (const auto& [key, value] : values.items()) {
            if (std::find(reserved.begin(), reserved.end(), key) != reserved.end()) continue;
            ctx.field = outer.empty() ? key : key + " in " + outer;
            const Field* field = Find(key);
            try {
                if (!field) throw LoadError("unknown field");
                field->read(target, value, ctx);
            } catch (const LoadError& e) {
                ctx.ReportError(e.what());
            }
        }
        ctx.field = outer;
    }

    // A copy extended by a subclass: `FieldList<Derived>::Extending(BaseFields())`.
    template <class Base>
    static FieldList Extending(const FieldList<Base>& base) {
        FieldList list;
        for (const auto& f : base.fields_)
            list.fields_.push_back({f.name, [read = f.read](T& target, const nlohmann::json& v, LoadContext& ctx) {
                                        read(static_cast<Base&>(target), v, ctx);
                                    }});
        return list;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& f : fields_) names.push_back(f.name);
        return names;
    }

private:
    template <class> friend class FieldList;
    struct Field {
        std::string name;
        std::function<void(T&, const nlohmann::json&, LoadContext&)> read;
    };
    const Field* Find(std::string_view name) const {
        for (const auto& f : fields_)
            if (f.name == name) return &f;
        return nullptr;
    }
    std::vector<Field> fields_;
};

template <class S>
    requires requires { StructFields<S>::Get(); }
struct FieldReader<S> {
    static void Read(S& out, const nlohmann::json& v, LoadContext& ctx) {
        if (!v.is_object()) throw LoadError(std::string("expected an object, found ") + JsonTypeName(v));
        StructFields<S>::Get().Apply(out, v, ctx);
    }
};

}  // namespace engine
