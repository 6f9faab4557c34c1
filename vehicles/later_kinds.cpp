/*
 * Registers the motorcycle, bike and helicopter bodies under their base classes; of the three, the
 * bike alone describes fields, so the other two descriptions stay empty.
 */
#include "vehicles/later_kinds.h"

#include "platform/animation/animator.h"

namespace Game {

REGISTER_CLASS(DrivableMotorcycle, DrivableCar);
REGISTER_CLASS(DrivableBike, DrivableVehicle);
REGISTER_CLASS(DrivableHelicopter, DrivableVehicle);

void DrivableMotorcycle::Describe(TypeInfo<DrivableMotorcycle>&) {}
void DrivableHelicopter::Describe(TypeInfo<DrivableHelicopter>&) {}

void DrivableBike::Describe(TypeInfo<DrivableBike>& type)
{
    type.Field("metarig", &DrivableBike::metarig).Field("animator", &DrivableBike::animator);
}

} // namespace Game
