/*
 * Loads a typeface for each weight, in the order of Weight; an empty name shares the typeface of
 * the weight before it, so they must be filled from regular to display.
 */
#include "platform/ui/text/font.h"

#include "platform/ui/text/typeface.h"

namespace Platform {

REGISTER_CLASS(Font, Asset);

void Font::Describe(TypeInfo<Font>& type)
{
    type.Field("regular", &Font::regular).Field("bold", &Font::bold).Field("display", &Font::display);
}

void Font::OnLoad()
{
    faces[0] = std::make_shared<Typeface>(regular);
    faces[1] = bold.empty() ? faces[0] : std::make_shared<Typeface>(bold);
    faces[2] = display.empty() ? faces[1] : std::make_shared<Typeface>(display);
}

} // namespace Platform
