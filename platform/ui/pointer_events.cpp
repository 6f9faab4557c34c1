/*
 * Registers the two components and describes their events under the names by which data binds
 * calls to them.
 */
#include "platform/ui/pointer_events.h"

namespace Platform {

REGISTER_CLASS(PointerEvents, Component);
REGISTER_CLASS(DragEvents, Component);

void PointerEvents::Describe(TypeInfo<PointerEvents>& type)
{
    type.Field("down", &PointerEvents::down).Field("up", &PointerEvents::up).Field("click", &PointerEvents::click);
}

void DragEvents::Describe(TypeInfo<DragEvents>& type)
{
    type.Field("begin", &DragEvents::begin).Field("drag", &DragEvents::drag).Field("end", &DragEvents::end);
}

} // namespace Platform
