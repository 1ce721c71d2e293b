/*
 * Tells a component registry about the drawing components: each call ties a C++ type to a name and
 * to a list of its fields, built by chaining Add with a field name and a member pointer. The names
 * are separate strings, so renaming a member in C++ leaves the registered name as it was, and a
 * new member stays out of the list until it is added here.
 */
#include "platform/render/RenderComponents.h"

#include "platform/render/Camera.h"
#include "platform/render/Light2D.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"

namespace engine {

void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Register<Camera>("Camera", FieldList<Camera>()
                                            .Add("orthographicSize", &Camera::orthographicSize)
                                            .Add("backgroundColor", &Camera::backgroundColor));
    registry.Register<SpriteRenderer>("SpriteRenderer", FieldList<SpriteRenderer>()
                                                            .Add("sprite", &SpriteRenderer::sprite)
                                                            .Add("color", &SpriteRenderer::color)
                                                            .Add("flipX", &SpriteRenderer::flipX)
                                                            .Add("flipY", &SpriteRenderer::flipY)
                                                            .Add("sortingLayerName", &SpriteRenderer::sortingLayerName)
                                                            .Add("sortingOrder", &SpriteRenderer::sortingOrder));
    // Registers the same two sorting field names as SpriteRenderer, but bound to this type's own
    // members.
    registry.Register<SortingGroup>("SortingGroup", FieldList<SortingGroup>()
                                                        .Add("sortingLayerName", &SortingGroup::sortingLayerName)
                                                        .Add("sortingOrder", &SortingGroup::sortingOrder));
    // lightType is an enum; its names, Global and Point, come from the EnumTraits specialisation
    // in Light2D.h, which must keep the order of the enumerators.
    registry.Register<Light2D>("Light2D", FieldList<Light2D>()
                                              .Add("lightType", &Light2D::lightType)
                                              .Add("color", &Light2D::color)
                                              .Add("intensity", &Light2D::intensity)
                                              .Add("pointLightInnerRadius", &Light2D::pointLightInnerRadius)
                                              .Add("pointLightOuterRadius", &Light2D::pointLightOuterRadius)
                                              .Add("targetSortingLayers", &Light2D::targetSortingLayers));
}

}  // namespace engine
