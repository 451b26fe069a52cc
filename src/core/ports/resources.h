#pragma once
// Bytes of the program's own resources by type and numeric id. Each load is a private copy.
#include <optional>
#include <vector>

namespace karvelon {

enum ResourceType : int { ResourceWave = 2000, ResourceLogo = 2005 };

class Resources {
public:
    virtual ~Resources() = default;
    // Empty when no such resource exists.
    virtual std::optional<std::vector<unsigned char>> Load(int type, int id) const = 0;
};

}  // namespace karvelon
