#pragma once

#include "core/game.h"

#include <array>
#include <optional>

namespace Platform {
class Camera;
struct Plane;
} // namespace Platform

namespace Game {

/// The easing curves of the camera rig. None of them clamps `t`.
namespace Interpolation {

float Lerp(float a, float b, float t);
/// Eases in and out: s = 3t² − 2t³.
float LerpS(float a, float b, float t);
Vector2 LerpS(Vector2 a, Vector2 b, float t);
Vector3 LerpS(Vector3 a, Vector3 b, float t);
/// Starts fast and settles: s = t + t² − t³. Configuration blends and effect fades use it.
float LerpS2(float a, float b, float t);
Vector2 LerpS2(Vector2 a, Vector2 b, float t);
Vector3 LerpS2(Vector3 a, Vector3 b, float t);
/// Runs from `b` at t = 0 to `a` at t = 1, as LerpS2(b, a, t).
float LerpS3(float a, float b, float t);
Vector2 LerpS3(Vector2 a, Vector2 b, float t);
Vector3 LerpS3(Vector3 a, Vector3 b, float t);
float LerpExpN(float a, float b, float t, float n);
Vector3 Cubic(Vector3 y0, Vector3 y1, Vector3 y2, Vector3 y3, float t);
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
float EaseInOutCubic(float t, float b, float c, float d);

} // namespace Interpolation

/// Angles and vectors of the camera rig. An orbit is kept as a yaw and a pitch in radians, positive pitch looking up.
namespace Math {

void ToSpherical(Vector3 dir, float& rotX, float& rotZ);
void ToCartesian(float rotX, float rotZ, Vector3& dir);
Vector3 Direction(float rotX, float rotZ);
/// Flattened onto the ground and normalised; zero when it stands upright.
Vector3 VectorXZ(Vector3 v);
/// Removes the roll.
void CorrectRotationUp(Quaternion& rot);
void ToPIRange(float& angle);
float ConvergeToValue(float target, float val, float timeRel, float speedPerSec);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt);
/// Each component alike, with one overshoot test on the whole vector.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed, float dt);
/// In degrees: the target is first brought to within 180° of the current angle.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt);
float ExpN(float x, float n);
float NormalizeValueInRange(float a, float min, float max);
float DeNormalizeValueInRange(float a, float min, float max);
bool IsInRange(float a, float min, float max);
inline float Sqr(float x)
{
    return x * x;
}
/// The corners of the camera's near plane, from its frustum's planes: bottom left, bottom right, top right, top left.
std::array<Vector3, 4> GetNearPlanePoints(const Camera& camera);
/// The one point that lies on all three planes; none when two of them are parallel.
std::optional<Vector3> Intersection3Planes(const Plane& p0, const Plane& p1, const Plane& p2);

} // namespace Math

/// Text files beside the game, for configurations and the tuning tools.
namespace IO {

/// The whole file, or nothing when it does not exist.
std::optional<std::string> ReadTextFile(const std::string& path);
/// Each of these tells whether it succeeded.
bool WriteTextFile(const std::string& path, const std::string& content);
bool WriteBinaryFile(const std::string& path, std::span<const std::byte> content);
bool FileExists(const std::string& path);
/// Every file and folder of `source` into `target`, making the folders that are missing and overwriting files.
bool CopyAll(const std::string& source, const std::string& target);
inline bool CopyDirs(const std::string& source, const std::string& target)
{
    return CopyAll(source, target);
}
bool CopyFile(const std::string& source, const std::string& target, bool overwrite);
/// False when there was no file to delete.
bool DeleteFile(const std::string& path);
/// The folder with all it holds.
bool DeleteDir(const std::string& path);
/// Gives the file a new name in the same folder, replacing a file of that name.
bool RenameFile(const std::string& path, const std::string& newName);
std::string GetFileName(const std::string& path);
std::string GetFileNameWithoutExtension(const std::string& path);
/// Lower-cased, with its dot.
std::string GetExtension(const std::string& path);
std::string ConvertFileSeparators(std::string path);

} // namespace IO

} // namespace Game
