#pragma once
// The data half of a picture or a sound: the bytes of one of the program's resources, with a
// four-state life cycle (0 unloaded, 1 loaded, 2 locked, 3 in use by a player) and a last-error
// code instead of messages.
//
// Load takes the resource store's private copy; Lock points Data at it; Unlock and Free let it
// go again. Resources are found by type and numeric id only: a name gives wpNotFound.
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/media/media_error.h"

namespace karvelon {

class Resources;

// A resource's name: a numeric id, or a name (which the program's store does not hold).
struct wpRsrc {
    wpRsrc(int resourceId) : name(resourceId) {}  // NOLINT: built from an id as a temporary
    explicit wpRsrc(std::string resourceName) : name(std::move(resourceName)) {}
    std::variant<int, std::string> name;
    const int* Id() const { return std::get_if<int>(&name); }
};

// What the object does by itself: at construction, and once a show or play has ended.
//   0: nothing;                  then Free
//   1: Load;                     then Unlock
//   2: Load, Lock;               then keeps it locked
//   3: Load, Lock, show or play; then keeps it locked
//   4: Load, Lock, show or play; then Unlock and Free
class wpDataObject {
public:
    // Loads and locks by loadLevel with this class's own operations (a derived part does not
    // exist yet). resources may be null: every load then fails with wpNotFound.
    wpDataObject(wpRsrc name, const Resources* resources, int loadLevel, int type);
    virtual ~wpDataObject();
    wpDataObject(const wpDataObject&) = delete;
    wpDataObject& operator=(const wpDataObject&) = delete;

    virtual bool Load();
    // Loads first when nothing is loaded, and frees again when the lock then fails.
    virtual bool Lock();
    virtual bool Unlock();
    // Unlocks first when locked.
    virtual bool Free();

    bool HasHandle() const { return Handle.has_value(); }
    std::size_t Size() const { return Handle ? Handle->size() : 0; }

    wpRsrc Name;
    int Type;
    int LoadLevel;
    int Error = wpNoError;
    int State = 0;
    // The locked bytes (Size() of them); null when not locked.
    unsigned char* Data = nullptr;

protected:
    // What a stop leaves by LoadLevel: 0 frees, 1 unlocks, 4 unlocks and frees, 2 and 3 keep
    // the data locked.
    void ReleaseAfterStop();

    // The loaded private copy; empty when not loaded.
    std::optional<std::vector<unsigned char>> Handle;
    const Resources* resources_;
};

}  // namespace karvelon
