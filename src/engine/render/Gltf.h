#pragma once

// The glTF reader, built in Gltf.cpp on RapidJSON, which reads a model's description several times as fast as
// the library's own build does. Pictures are left to Texture, so it takes no picture code. Every file that
// names the reader's types includes it from here, so that they all see it configured alike.
#define TINYGLTF_USE_RAPIDJSON
#define TINYGLTF_USE_RAPIDJSON_CRTALLOCATOR
#define TINYGLTF_NO_INCLUDE_RAPIDJSON
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <tiny_gltf.h>
