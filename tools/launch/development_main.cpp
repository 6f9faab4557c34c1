/*
 * Runs the host in development mode, optionally in a named scene.
 */
#include "platform/host/host.h"

/// vigil-dev [SCENE]
int main(int argc, char** argv)
{
    return Platform::Host::Run({.development = true, .scene = argc > 1 ? argv[1] : ""});
}
