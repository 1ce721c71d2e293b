/*
 * Ties the names used for fields to the members of the test components, so that a registry can
 * reach them by name. Parcel is a plain struct held inside EveryField, so its list is supplied
 * through StructFields instead of being registered as a component.
 */
#include "tests/support/SceneTestKinds.h"

const engine::FieldList<test::Parcel>& engine::StructFields<test::Parcel>::Get() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const auto fields =
        engine::FieldList<test::Parcel>().Add("label", &test::Parcel::label).Add("count", &test::Parcel::count);
    return fields;
}

namespace test {

void RegisterSceneTestKinds(engine::ComponentRegistry& registry) {
    registry.Register<Marker>("Marker", engine::FieldList<Marker>().Add("label", &Marker::label));
    // A member added to EveryField must be added here too, or the registry is never told of it.
    registry.Register<EveryField>("EveryField", engine::FieldList<EveryField>()
                                                    .Add("speed", &EveryField::speed)
                                                    .Add("count", &EveryField::count)
                                                    .Add("flag", &EveryField::flag)
                                                    .Add("title", &EveryField::title)
                                                    .Add("offset", &EveryField::offset)
                                                    .Add("tint", &EveryField::tint)
                                                    .Add("weather", &EveryField::weather)
                                                    .Add("numbers", &EveryField::numbers)
                                                    .Add("parcel", &EveryField::parcel)
                                                    .Add("objectRef", &EveryField::objectRef)
                                                    .Add("transformRef", &EveryField::transformRef)
                                                    .Add("markerRef", &EveryField::markerRef)
                                                    .Add("templateField", &EveryField::templateField));
}

std::vector<std::string> Labels(const std::vector<Marker*>& markers) {
    std::vector<std::string> labels;
    for (const Marker* m : markers) labels.push_back(m ? m->label : "<none>");
    return labels;
}

}  // namespace test
