#include "platform/resource_store.h"

#include "platform/embedded_resources.h"

namespace karvelon::platform {

std::optional<std::vector<unsigned char>> ResourceStore::Load(int type, int id) const {
    for (const EmbeddedResource* r = kEmbeddedResources; r->bytes; ++r) {
        if (r->type == type && r->id == id) return std::vector<unsigned char>(r->bytes, r->bytes + r->size);
    }
    return std::nullopt;
}

}  // namespace karvelon::platform
