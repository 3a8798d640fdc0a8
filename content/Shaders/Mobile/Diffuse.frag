#include "Surface.frag"
