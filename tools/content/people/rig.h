// The skeleton as files hold it: nodes, sockets and animation tracks.
#pragma once

#include "tools/content/modelling/model.h"
#include "tools/content/motion/motion.h"

namespace Content {

/// A model with the bones under "metarig", their sockets, and a skin in the order of `Bone`.
Model RiggedModel(float shoulders = standardShoulders);

Animation ToAnimation(const Motion& motion);

/// A template that changes the bones of whichever person its parameter "body" names. Each change is a JSON member.
std::string OverBody(std::string_view defaultBody, const std::vector<std::string>& changes);

/// "[x, y, z]", rounded for reading.
std::string ToJson(Vector3 vector);

} // namespace Content
