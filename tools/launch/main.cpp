/*
 * Runs the host with default settings and returns its exit code.
 */
#include "platform/host/host.h"

int main()
{
    return Platform::Host::Run({});
}
