#pragma once

// Everything that game code uses of the physics. See docs/physics.md.

#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/joint.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_collider.h"
