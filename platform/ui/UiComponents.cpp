/*
 * Registers the interface components under their kind names, each with a list that pairs a field
 * name with the member it stands for. The names are plain strings, separate from the C++
 * identifiers, so renaming a member does not rename its field. State that exists only while
 * running, such as a scroll's speed, is not listed.
 */
#include "platform/ui/UiComponents.h"

#include "platform/render/SpriteLibrary.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/ActionBindingFields.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace engine {

void RegisterUiComponents(ComponentRegistry& registry) {
    // Screen canvases are ordered by sortingOrder without regard to sortingLayerName, which counts
    // when world canvases are sorted.
    registry.Register<Canvas>("Canvas", FieldList<Canvas>()
                                            .Add("renderMode", &Canvas::renderMode)
                                            .Add("referenceResolution", &Canvas::referenceResolution)
                                            .Add("sortingLayerName", &Canvas::sortingLayerName)
                                            .Add("sortingOrder", &Canvas::sortingOrder)
                                            .Add("worldCamera", &Canvas::worldCamera));
    // These five values and the parent's rectangle fully decide the result. Left at their defaults
    // they give a 100 by 100 box centred in the parent.
    registry.Register<RectTransform>("RectTransform", FieldList<RectTransform>()
                                                          .Add("anchorMin", &RectTransform::anchorMin)
                                                          .Add("anchorMax", &RectTransform::anchorMax)
                                                          .Add("pivot", &RectTransform::pivot)
                                                          .Add("anchoredPosition", &RectTransform::anchoredPosition)
                                                          .Add("sizeDelta", &RectTransform::sizeDelta));
    // The last two numbers are compared with fractions: fillAmount with the position across the
    // picture, the threshold with alpha divided by 255, so 0.5 needs an alpha of at least 128. A
    // threshold of 0 or less skips the texture lookup.
    registry.Register<Image>("Image", FieldList<Image>()
                                          .Add("sprite", &Image::sprite)
                                          .Add("color", &Image::color)
                                          .Add("preserveAspect", &Image::preserveAspect)
                                          .Add("fillAmount", &Image::fillAmount)
                                          .Add("raycastTarget", &Image::raycastTarget)
                                          .Add("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold));
    // The click list may name actions kept by NamedActions. They are matched by text when invoked,
    // so an action's registered name has to stay in step with the bindings that use it.
    registry.Register<Button>("Button", FieldList<Button>()
                                            .Add("interactable", &Button::interactable)
                                            .Add("normalColor", &Button::normalColor)
                                            .Add("disabledColor", &Button::disabledColor)
                                            .Add("onClick", &Button::onClick));
    // Nothing scrolls while content is unset. The decelerationRate is the share of speed left
    // after one second: 1 glides without slowing, and 0 ends the glide after a single step.
    registry.Register<ScrollRect>("ScrollRect", FieldList<ScrollRect>()
                                                    .Add("content", &ScrollRect::content)
                                                    .Add("horizontal", &ScrollRect::horizontal)
                                                    .Add("vertical", &ScrollRect::vertical)
                                                    .Add("inertia", &ScrollRect::inertia)
                                                    .Add("decelerationRate", &ScrollRect::decelerationRate));
    // Both fields are enums with their names in EnumTraits, listed in the order of the
    // enumerators, so the two lists have to change together.
    registry.Register<ContentSizeFitter>("ContentSizeFitter", FieldList<ContentSizeFitter>()
                                                                  .Add("horizontalFit", &ContentSizeFitter::horizontalFit)
                                                                  .Add("verticalFit", &ContentSizeFitter::verticalFit));
    // Side padding and spacing add to the preferred width: paddings of 10, spacing 5 and three
    // children of 20 give 90. Top and bottom padding also shift the children by half their
    // difference, so 10 above and 30 below raises them by 10.
    registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup",
                                             FieldList<HorizontalLayoutGroup>()
                                                 .Add("spacing", &HorizontalLayoutGroup::spacing)
                                                 .Add("paddingLeft", &HorizontalLayoutGroup::paddingLeft)
                                                 .Add("paddingRight", &HorizontalLayoutGroup::paddingRight)
                                                 .Add("paddingTop", &HorizontalLayoutGroup::paddingTop)
                                                 .Add("paddingBottom", &HorizontalLayoutGroup::paddingBottom));
}

}  // namespace engine
