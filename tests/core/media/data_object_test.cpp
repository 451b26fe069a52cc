/*
 * Follows a resource data object through its states: 0 is not loaded, 1 loaded, 2 locked with Data
 * pointing at the bytes, and 3 in use by a player. Lock loads first when needed and Free unlocks
 * first, while a refused call returns false, sets Error and leaves the state as it was. A counting
 * store shows when the resource is really fetched.
 */
#include "core/media/data_object.h"

#include <gtest/gtest.h>

#include "core/ports/resources.h"

namespace karvelon {
namespace {

// Holds one resource (wave 7) and counts how often the store is asked.
class CountingResources final : public Resources {
public:
    // Mutable because Load is const. It is raised before the lookup, so a miss counts too.
    mutable int loads = 0;
    std::optional<std::vector<unsigned char>> Load(int type, int id) const override {
        ++loads;
        if (type != ResourceWave || id != 7) return std::nullopt;
        return std::vector<unsigned char>{1, 2, 3};
    }
};

TEST(DataObject, LockLoadsOnceAndLocks) {
    CountingResources store;
    wpDataObject data(7, &store, 0, ResourceWave);
    EXPECT_EQ(store.loads, 0);
    EXPECT_EQ(data.State, 0);
    ASSERT_TRUE(data.Lock());
    EXPECT_EQ(store.loads, 1);
    EXPECT_EQ(data.State, 2);
    ASSERT_NE(data.Data, nullptr);
    EXPECT_EQ(data.Data[2], 3);
    EXPECT_TRUE(data.Lock());  // already locked: nothing more
    EXPECT_EQ(store.loads, 1);
}

TEST(DataObject, LoadLevelsAtConstruction) {
    CountingResources store;
    // Level 0 puts loading off, 1 loads, and 2 or more also locks. Levels 3 and 4 still end in
    // state 2, since building the object does not put it in use.
    const struct { int loadLevel, state; bool locked; } cases[] = {
        {0, 0, false}, {1, 1, false}, {2, 2, true}, {3, 2, true}, {4, 2, true}};
    for (const auto& c : cases) {
        wpDataObject data(7, &store, c.loadLevel, ResourceWave);
        EXPECT_EQ(data.State, c.state) << c.loadLevel;
        EXPECT_EQ(data.Data != nullptr, c.locked) << c.loadLevel;
    }
}

TEST(DataObject, FreeWhenLockedUnlocksFirst) {
    CountingResources store;
    wpDataObject data(7, &store, 2, ResourceWave);
    ASSERT_EQ(data.State, 2);
    EXPECT_TRUE(data.Free());
    EXPECT_EQ(data.State, 0);
    EXPECT_EQ(data.Data, nullptr);
    EXPECT_FALSE(data.HasHandle());
}

TEST(DataObject, RefusalsGiveTheirErrors) {
    CountingResources store;
    wpDataObject data(7, &store, 1, ResourceWave);
    EXPECT_FALSE(data.Unlock());
    EXPECT_EQ(data.Error, wpNotLocked);
    EXPECT_EQ(data.State, 1);
    ASSERT_TRUE(data.Free());
    EXPECT_FALSE(data.Free());
    EXPECT_EQ(data.Error, wpNotLoaded);
    EXPECT_EQ(data.State, 0);
}

TEST(DataObject, InUseRefusesUnlockAndFree) {
    CountingResources store;
    wpDataObject data(7, &store, 2, ResourceWave);
    data.State = 3;  // as a player sets it while playing
    // Kept to show that the refusals leave the bytes in place, as a player may still be reading
    // them.
    unsigned char* locked = data.Data;
    EXPECT_FALSE(data.Unlock());
    EXPECT_EQ(data.Error, wpBusy);
    EXPECT_FALSE(data.Free());
    EXPECT_EQ(data.Error, wpBusy);
    EXPECT_EQ(data.State, 3);
    EXPECT_EQ(data.Data, locked);
    EXPECT_TRUE(data.HasHandle());
}

TEST(DataObject, MissingResourceFailsLoadAndLock) {
    CountingResources store;
    wpDataObject data(8, &store, 0, ResourceWave);
    EXPECT_FALSE(data.Load());
    EXPECT_EQ(data.Error, wpNotFound);
    // Lock passes on the load's own error instead of wpNotLoaded.
    EXPECT_FALSE(data.Lock());
    EXPECT_EQ(data.Error, wpNotFound);
    EXPECT_EQ(data.State, 0);
    EXPECT_FALSE(data.HasHandle());
}

TEST(DataObject, NameInsteadOfIdIsNotFoundWithoutAskingTheStore) {
    CountingResources store;
    wpDataObject data(wpRsrc(std::string("LOGO")), &store, 0, ResourceWave);
    EXPECT_FALSE(data.Lock());
    EXPECT_EQ(data.Error, wpNotFound);
    // The count tells this refusal from a failed lookup, which gives the same error.
    EXPECT_EQ(store.loads, 0);
}

}  // namespace
}  // namespace karvelon
