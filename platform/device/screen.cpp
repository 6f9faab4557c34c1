#include "platform/device/screen.h"

namespace Platform::Screen {
namespace {

Vector2Int currentSize = defaultSize;
bool sleepAllowed = true;

} // namespace

int Width()
{
    return currentSize.x;
}
int Height()
{
    return currentSize.y;
}
Vector2 Size()
{
    return currentSize;
}
void Resize(Vector2Int size)
{
    currentSize = glm::max(size, 1);
}

void SetSleepAllowed(bool allowed)
{
    sleepAllowed = allowed;
}
bool SleepAllowed()
{
    return sleepAllowed;
}

} // namespace Platform::Screen
