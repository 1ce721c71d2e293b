/*
 * Registers TextLabel under its name with a list that pairs each field's name with a pointer to
 * its member.
 */
#include "platform/text/TextComponents.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/text/TextLabel.h"

namespace engine {

// The strings are spelled apart from the members, so renaming a member leaves its registered name
// as it was. The layout cache is not listed, because layout() can rebuild it from the text and
// settings.
void RegisterTextComponents(ComponentRegistry& registry) {
    registry.Register<TextLabel>("TextLabel", FieldList<TextLabel>()
                                                  .Add("text", &TextLabel::text)
                                                  .Add("fontSize", &TextLabel::fontSize)
                                                  .Add("color", &TextLabel::color)
                                                  .Add("horizontalAlignment", &TextLabel::horizontalAlignment)
                                                  .Add("verticalAlignment", &TextLabel::verticalAlignment)
                                                  .Add("enableWordWrapping", &TextLabel::enableWordWrapping)
                                                  .Add("isRightToLeftText", &TextLabel::isRightToLeftText)
                                                  .Add("raycastTarget", &TextLabel::raycastTarget));
}

}  // namespace engine
