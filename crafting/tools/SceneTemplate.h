#pragma once
#include "platform/core/Ref.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"

// An object of the scene that serves as the template of copies made beside it: the object itself
// (hidden once its copies exist) and its description, from which each copy is built as the file
// describes it. In a scene it is the object's path, like a reference.
template <class T>
struct SceneTemplate {
    engine::Ref<T> original;
    engine::Template description;

    // A copy under the original's parent; none when the template is missing or has no T.
    T* MakeCopy() const {
        if (!original || !description.valid()) return nullptr;
        engine::Object* copy = description.Instantiate(original->transform().parent());
        return copy ? copy->template GetComponent<T>() : nullptr;
    }
    void Hide() const {
        if (original) original->object().SetActive(false);
    }
};

template <class T>
struct engine::FieldReader<SceneTemplate<T>> {
    static void Read(SceneTemplate<T>& out, const nlohmann::json& v, LoadContext& ctx) {
        FieldReader<Ref<T>>::Read(out.original, v, ctx);
        FieldReader<Template>::Read(out.description, v, ctx);
    }
};
