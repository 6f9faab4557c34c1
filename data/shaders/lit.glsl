// The standard surface: vertex colour times texture, under sun and sky.
#include "surface"
