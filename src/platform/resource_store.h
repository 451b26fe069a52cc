#pragma once
// Resources embedded in the program, by type and numeric id.
#include "core/ports/resources.h"

namespace karvelon::platform {

class ResourceStore final : public Resources {
public:
    std::optional<std::vector<unsigned char>> Load(int type, int id) const override;
};

}  // namespace karvelon::platform
