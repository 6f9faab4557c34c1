// A wall with windows. Where the texture's alpha is 0 it is glass: untinted, and mirroring the sky.
#define GLAZED
#include "surface"
