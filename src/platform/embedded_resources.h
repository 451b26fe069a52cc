#pragma once
// The table of resources embedded at build time (see cmake/KarvelonResources.cmake).
#include <cstddef>

namespace karvelon::platform {

struct EmbeddedResource {
    int type;
    int id;
    const unsigned char* bytes;
    std::size_t size;
};

// Ends with an entry whose bytes are null.
extern const EmbeddedResource kEmbeddedResources[];

}  // namespace karvelon::platform
