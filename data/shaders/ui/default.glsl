// Shapes, letters and pictures on a canvas.
#include "widget"

#ifdef FRAGMENT
void main()
{
    pixel = WidgetColor();
}
#endif
