/*
 * Supplies blending curves, angle and plane maths, and file helpers as free functions that keep no
 * state of their own. In the LerpS family a curve first turns `t` into a weight, and Blend then
 * mixes the two values by it, so scalars and vectors follow the same curve. The damped movers
 * leave their speed in the caller's `velocity`, which must be the same variable from one call to
 * the next. Disk operations that go through std::filesystem pass an error_code, so a failure comes
 * back as a return value instead of an exception.
 */
#include "camera/utils/interpolation.h"

#include "platform/render/camera.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Game {

namespace Interpolation {

namespace {

// The slope is zero at 0 and at 1; t = 0.25 gives 0.0625 * 2.5 = 0.156. Past 1 the curve turns
// back, and t = 1.5 gives 0 again, so callers keep `t` within 0 to 1.
float EaseInOut(float t)
{
    return t * t * (3 - 2 * t);
}

// The slope is 1 at the start and 0 at the end; t = 0.5 already gives 0.625.
float SettleFast(float t)
{
    return t + t * t - t * t * t;
}

// A weight outside 0 to 1 extrapolates beyond `a` or `b`.
template <class V>
V Blend(V a, V b, float s)
{
    return a * (1 - s) + b * s;
}

} // namespace

float Lerp(float a, float b, float t)
{
    return (1 - t) * a + t * b;
}

float LerpS(float a, float b, float t)
{
    return Blend(a, b, EaseInOut(t));
}

Vector2 LerpS(Vector2 a, Vector2 b, float t)
{
    return Blend(a, b, EaseInOut(t));
}

Vector3 LerpS(Vector3 a, Vector3 b, float t)
{
    return Blend(a, b, EaseInOut(t));
}

float LerpS2(float a, float b, float t)
{
    return Blend(a, b, SettleFast(t));
}

Vector2 LerpS2(Vector2 a, Vector2 b, float t)
{
    return Blend(a, b, SettleFast(t));
}

Vector3 LerpS2(Vector3 a, Vector3 b, float t)
{
    return Blend(a, b, SettleFast(t));
}

float LerpS3(float a, float b, float t)
{
    // Inverting the weight swaps the ends: t = 0.5 gives 0.375, which is still nearer to `a`.
    return Blend(a, b, 1 - SettleFast(t));
}

Vector2 LerpS3(Vector2 a, Vector2 b, float t)
{
    return Blend(a, b, 1 - SettleFast(t));
}

Vector3 LerpS3(Vector3 a, Vector3 b, float t)
{
    return Blend(a, b, 1 - SettleFast(t));
}

// The weight is t to the power n, so t = 0.5 with n = 2 gives 0.25. At t = 0 the logarithm is
// minus infinity and a positive n still yields weight 0; a negative `t` yields NaN.
float LerpExpN(float a, float b, float t, float n)
{
    const float w = std::exp(n * std::log(t));
    return w * b + (1 - w) * a;
}

// The curve runs from y1 at t = 0 to y2 at t = 1; y0 and y3 only shape it. Its starting slope is
// y2 - y0, twice that of CatmullRom.
Vector3 Cubic(Vector3 y0, Vector3 y1, Vector3 y2, Vector3 y3, float t)
{
    const Vector3 a0 = y3 - y2 - y0 + y1;
    const Vector3 a1 = y0 - y1 - a0;
    const Vector3 a2 = y2 - y0;
    return a0 * (t * t * t) + a1 * (t * t) + a2 * t + y1;
}

// Also runs from p1 to p2, with half the distance between the neighbours as the slope at each end,
// so consecutive segments join without a kink.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t)
{
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

// Here `t` is elapsed time out of the duration `d`, `b` the start value and `c` the total change.
// With b = 0, c = 10, d = 4, a `t` of 1 gives 0.625 and a `t` of 3 gives 9.375. `d` must not be
// zero.
float EaseInOutCubic(float t, float b, float c, float d)
{
    float u = t / (d / 2);
    if (u < 1)
        return c / 2 * u * u * u + b;
    u -= 2;
    return c / 2 * (u * u * u + 2) + b;
}

} // namespace Interpolation

namespace Math {

// Yaw is 0 along +z and grows towards +x; (1, 1, 0) gives a yaw of pi/2 and a pitch of pi/4. The
// length of `dir` does not matter.
void ToSpherical(Vector3 dir, float& rotX, float& rotZ)
{
    rotX = std::atan2(dir.x, dir.z);
    rotZ = std::atan2(dir.y, std::sqrt(dir.x * dir.x + dir.z * dir.z));
}

void ToCartesian(float rotX, float rotZ, Vector3& dir)
{
    dir = Direction(rotX, rotZ);
}

// The inverse of ToSpherical, with a result of length 1.
Vector3 Direction(float rotX, float rotZ)
{
    return {std::sin(rotX) * std::cos(rotZ), std::sin(rotZ), std::cos(rotX) * std::cos(rotZ)};
}

Vector3 VectorXZ(Vector3 v)
{
    return Normalized(Vector3(v.x, 0, v.z));
}

void CorrectRotationUp(Quaternion& rot)
{
    rot = LookRotation(rot * Axis::forward, Axis::up);
}

// Shifts by one turn at most, so the input has to lie within three pi of zero: 4 becomes -2.28,
// but 10 only comes down to 3.72.
void ToPIRange(float& angle)
{
    constexpr float pi = std::numbers::pi_v<float>;
    if (angle < -pi)
        angle += 2 * pi;
    if (angle > pi)
        angle -= 2 * pi;
}

// The min and max stop the step at the target, so a long frame cannot overshoot. From 0 towards 1,
// 0.1 s at speed 3 gives 0.3.
float ConvergeToValue(float target, float val, float timeRel, float speedPerSec)
{
    const float step = timeRel * speedPerSec;
    return val < target ? std::min(val + step, target) : std::max(val - step, target);
}

// A critically damped spring: it approaches the target without swinging around it, in roughly
// `smoothTime`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt)
{
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the distance limits the speed. When it bites, `goal` lies nearer than the real
    // target, which is why the overshoot test below uses `target`.
    const float change = std::clamp(current - target, -maxChange, maxChange);
    const float goal = current - change;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float result = goal + (change + temp) * e;
    // Once the result has passed the target it is pinned there, and the speed is dropped so that
    // the next call does not carry on past it.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed, float dt)
{
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    // The limit applies to the length, not to each component, so the direction of travel is kept.
    if (LengthSquared(change) > maxChange * maxChange)
        change = Normalized(change) * maxChange;
    const Vector3 goal = current - change;
    const Vector3 temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    Vector3 result = goal + (change + temp) * e;
    if (Dot(target - current, result - target) > 0) {
        result = target;
        velocity = Vector3(0);
    }
    return result;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt)
{
    // From 350 to 10 the target becomes 370, so the value goes forward by 20 instead of back by
    // 340. The result is not wrapped and can leave 0 to 360.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, dt);
}

float ExpN(float x, float n)
{
    return std::exp(n * std::log(x));
}

float NormalizeValueInRange(float a, float min, float max)
{
    // An empty or reversed range counts as fully reached, which also avoids dividing by zero.
    if (max <= min)
        return 1;
    return (std::clamp(a, min, max) - min) / (max - min);
}

float DeNormalizeValueInRange(float a, float min, float max)
{
    return std::clamp(a, 0.0f, 1.0f) * (max - min) + min;
}

bool IsInRange(float a, float min, float max)
{
    return min <= a && a <= max;
}

std::array<Vector3, 4> GetNearPlanePoints(const Camera& camera)
{
    // These values index the planes of the frustum, so their order has to match that of PlaneAt.
    enum { left, right, bottom, top, nearPlane };
    const Frustum frustum = camera.ViewFrustum();
    const auto corner = [&](int side, int edge) {
        return Intersection3Planes(frustum.PlaneAt(nearPlane), frustum.PlaneAt(side), frustum.PlaneAt(edge))
            .value_or(camera.GetObject().Position());
    };
    return {corner(left, bottom), corner(right, bottom), corner(right, top), corner(left, top)};
}

// Points on a plane satisfy Dot(normal, point) + distance = 0. The planes x = 2, y = 3 and z = 4
// have distances -2, -3 and -4 and meet at (2, 3, 4).
std::optional<Vector3> Intersection3Planes(const Plane& p0, const Plane& p1, const Plane& p2)
{
    const Vector3 c12 = Cross(p1.normal, p2.normal);
    const float determinant = Dot(p0.normal, c12);
    // The determinant also vanishes when the three normals lie in one plane, as with the sides of
    // a prism. The fixed threshold presumes normals of unit length.
    if (std::abs(determinant) < 1e-6f)
        return std::nullopt;
    const Vector3 c20 = Cross(p2.normal, p0.normal);
    const Vector3 c01 = Cross(p0.normal, p1.normal);
    return (c12 * -p0.distance + c20 * -p1.distance + c01 * -p2.distance) / determinant;
}

} // namespace Math

namespace IO {

// Binary mode keeps line endings as they are on disk. An empty file gives an empty string, not
// nothing.
std::optional<std::string> ReadTextFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool WriteTextFile(const std::string& path, const std::string& content)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << content;
    return static_cast<bool>(file);
}

bool WriteBinaryFile(const std::string& path, std::span<const std::byte> content)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
    return static_cast<bool>(file);
}

bool FileExists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// Merges into `target`: files that exist only there stay.
bool CopyAll(const std::string& source, const std::string& target)
{
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_directory(source, error))
        return false;
    fs::create_directories(target, error);
    fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    return !error;
}

// Without `overwrite`, an existing target makes the copy fail and the result false.
bool CopyFile(const std::string& source, const std::string& target, bool overwrite)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const auto options = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none;
    return fs::copy_file(source, target, options, error) && !error;
}

bool DeleteFile(const std::string& path)
{
    std::error_code error;
    // The type is tested first because remove would delete an empty folder as well.
    return std::filesystem::is_regular_file(path, error) && std::filesystem::remove(path, error);
}

bool DeleteDir(const std::string& path)
{
    std::error_code error;
    // On failure remove_all returns the largest unsigned value, which is above zero, so `error`
    // has to be tested too.
    return std::filesystem::is_directory(path, error) && std::filesystem::remove_all(path, error) > 0 && !error;
}

bool RenameFile(const std::string& path, const std::string& newName)
{
    const std::string folder = std::filesystem::path(path).parent_path().generic_string();
    std::error_code error;
    // A bare file name has no parent folder; joining with "/" would then point at the root.
    std::filesystem::rename(path, folder.empty() ? newName : folder + "/" + newName, error);
    return !error;
}

std::string GetFileName(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

std::string GetFileNameWithoutExtension(const std::string& path)
{
    return std::filesystem::path(path).stem().string();
}

std::string GetExtension(const std::string& path)
{
    std::string extension = std::filesystem::path(path).extension().string();
    // tolower is undefined for negative values, so the characters go in as unsigned.
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
    return extension;
}

std::string ConvertFileSeparators(std::string path)
{
    std::ranges::replace(path, '\\', '/');
    return path;
}

} // namespace IO

} // namespace Game
