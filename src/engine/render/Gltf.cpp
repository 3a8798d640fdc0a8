#define TINYGLTF_IMPLEMENTATION
#include "engine/render/Gltf.h"
