#include "core/view/record_place_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "core/database/game_state.h"
#include "core/database/record_insertion.h"
#include "core/database/records.h"

namespace karvelon {
namespace {

// A list of records owned by the test; each node's Position is the place it was made for, so
// a found node says where it came from.
struct List {
    PlayList* head = nullptr;
    PlayList* tail = nullptr;
    std::int32_t count = 0;

    List() = default;
    List(const List&) = delete;
    List& operator=(const List&) = delete;
    ~List() { FreeRecordList(head, tail); }

    // n records; scattered links them in an order unrelated to the order they were made.
    void Make(std::int32_t n, bool scattered = false, std::uint32_t seed = 1) {
        std::vector<PlayList*> nodes;
        for (std::int32_t i = 0; i < n; ++i) nodes.push_back(new PlayList());
        if (scattered) std::shuffle(nodes.begin(), nodes.end(), std::mt19937(seed));
        for (std::int32_t i = 0; i < n; ++i) {
            nodes[i]->Position = i + 1;
            nodes[i]->Link(i > 0 ? nodes[i - 1] : nullptr, nullptr);
        }
        head = n > 0 ? nodes.front() : nullptr;
        tail = n > 0 ? nodes.back() : nullptr;
        count = n;
    }

    // Takes the record at place n out of the list (keeping head, tail and count right) and
    // returns it, in no list.
    PlayList* Remove(std::int32_t n) {
        PlayList* node = NthRecord(head, n);
        if (node == head) head = node->Next;
        if (node == tail) tail = node->Prev;
        node->Unlink();
        --count;
        return node;
    }

    // Puts node in at place n (1..count + 1).
    void Put(PlayList* node, std::int32_t n) {
        PlayList* before = n > 1 ? NthRecord(head, n - 1) : nullptr;
        PlayList* after = before ? before->Next : head;
        node->Link(before, after);
        if (!before) head = node;
        if (!after) tail = node;
        ++count;
    }

    PlayList* Find(RecordPlaceCache& cache, std::int32_t n) const { return cache.Find(head, tail, count, n); }
};

TEST(RecordPlaceCacheTest, FindsWhatTheWalkFromTheHeadFinds) {
    for (bool scattered : {false, true}) {
        List list;
        list.Make(2000, scattered);
        RecordPlaceCache cache;
        std::mt19937 random(11);
        std::uniform_int_distribution<std::int32_t> anywhere(-2, list.count + 3);
        std::uniform_int_distribution<std::int32_t> nearby(-30, 30);
        std::int32_t n = 1;
        for (int i = 0; i < 3000; ++i) {
            // Far jumps and small scrolls, as the thumb and the keys make them.
            n = i % 3 == 0 ? anywhere(random) : std::clamp(n + nearby(random), -2, list.count + 3);
            ASSERT_EQ(list.Find(cache, n), NthRecord(list.head, n)) << "place " << n << " scattered " << scattered;
        }
    }
}

TEST(RecordPlaceCacheTest, StartsFromTheNearestKnownNode) {
    struct Case {
        std::int32_t before;  // the place found just before (0: none)
        std::int32_t n;
        std::int64_t steps;   // links followed for n
    };
    // 1000 records.
    const Case cases[] = {
        {0, 1, 0},        // the head itself
        {0, 1000, 0},     // the tail itself
        {0, 400, 399},    // forward from the head
        {0, 600, 400},    // back from the tail
        {0, 500, 499},    // one nearer the head than the tail
        {500, 503, 3},    // forward from the remembered node
        {500, 490, 10},   // back from the remembered node
        {500, 500, 0},    // the same place again
        {500, 30, 29},    // the head is nearer
        {500, 980, 20},   // the tail is nearer
        {301, 151, 150},  // as far from the head as from the remembered node: the head
        {0, 0, 0},        // no place 0
        {0, 1001, 0},     // nor past the count
    };
    List list;
    list.Make(1000, true);
    for (const Case& c : cases) {
        RecordPlaceCache cache;
        if (c.before != 0) {
            ASSERT_EQ(list.Find(cache, c.before)->Position, c.before);
        }
        const PlayList* found = list.Find(cache, c.n);
        EXPECT_EQ(found, NthRecord(list.head, c.n)) << c.before << " then " << c.n;
        EXPECT_EQ(cache.LastSteps(), c.steps) << c.before << " then " << c.n;
    }
}

TEST(RecordPlaceCacheTest, AnyNodeMadeFreedLinkedOrUnlinkedIsNotTrusted) {
    // Each change keeps the head, the tail and the count as they were, so only the change
    // itself can tell that the remembered node (place 60) may be gone or elsewhere. Under the
    // address sanitizer a freed node read here fails the test.
    struct Case {
        const char* change;
        void (*apply)(List&);
    };
    const Case cases[] = {
        {"record 60 freed, a new one put in at 10",
         [](List& l) {
             delete l.Remove(60);
             l.Put(new PlayList(), 10);
         }},
        {"record 60 moved to 80",
         [](List& l) { l.Put(l.Remove(60), 80); }},
        {"record 20 moved to 70",
         [](List& l) { l.Put(l.Remove(20), 70); }},
        {"records 55..65 freed, as many made near the front",
         [](List& l) {
             for (int i = 0; i < 11; ++i) delete l.Remove(55);
             for (int i = 0; i < 11; ++i) l.Put(new PlayList(), 2);
         }},
    };
    for (const Case& c : cases) {
        List list;
        list.Make(100, true);
        RecordPlaceCache cache;
        ASSERT_EQ(list.Find(cache, 60)->Position, 60);
        PlayList* const head = list.head;
        PlayList* const tail = list.tail;
        c.apply(list);
        ASSERT_EQ(list.head, head) << c.change;
        ASSERT_EQ(list.tail, tail) << c.change;
        ASSERT_EQ(list.count, 100) << c.change;
        for (std::int32_t n : {60, 61, 59, 50}) {
            EXPECT_EQ(list.Find(cache, n), NthRecord(list.head, n)) << c.change << ", place " << n;
        }
    }
}

TEST(RecordPlaceCacheTest, ShownRecordsFreedUnderIt) {
    // Delete and the filter take records out and free them while the list is on screen.
    List list;
    list.Make(300);
    RecordPlaceCache cache;
    ASSERT_EQ(list.Find(cache, 200)->Position, 200);
    for (std::int32_t n = 200; n > 180; --n) delete list.Remove(n);
    EXPECT_EQ(list.Find(cache, 185), NthRecord(list.head, 185));
    EXPECT_EQ(list.Find(cache, 185)->Position, 205);
    delete list.Remove(list.count);  // the tail
    EXPECT_EQ(list.Find(cache, list.count), list.tail);
    EXPECT_EQ(list.Find(cache, list.count + 1), nullptr);
}

TEST(RecordPlaceCacheTest, AListFreedAndLoadedAgainIsWalkedAfresh) {
    // A reload frees every node and makes as many again; the allocator may hand back the same
    // addresses for the head and the tail.
    List list;
    list.Make(500);
    RecordPlaceCache cache;
    ASSERT_EQ(list.Find(cache, 250)->Position, 250);
    FreeRecordList(list.head, list.tail);
    list.count = 0;
    EXPECT_EQ(list.Find(cache, 250), nullptr);
    list.Make(500, true, 5);
    EXPECT_EQ(list.Find(cache, 250), NthRecord(list.head, 250));
    EXPECT_EQ(list.Find(cache, 250)->Position, 250);
}

TEST(RecordPlaceCacheTest, SwitchingBetweenTheTwoListsFindsInTheListAsked) {
    List history, plays;
    history.Make(100);
    plays.Make(100, true);
    RecordPlaceCache cache;
    for (std::int32_t n : {40, 41, 60, 41}) {
        EXPECT_EQ(history.Find(cache, n), NthRecord(history.head, n));
        EXPECT_EQ(plays.Find(cache, n), NthRecord(plays.head, n));
    }
}

TEST(RecordPlaceCacheTest, ACountLargerThanTheListFindsNoFreedNode) {
    // A redraw between freeing a record and lowering the count: whatever is found is a node
    // still in the list, or none.
    List list;
    list.Make(50);
    RecordPlaceCache cache;
    ASSERT_NE(list.Find(cache, 50), nullptr);
    delete list.Remove(50);
    ++list.count;  // not lowered yet
    for (std::int32_t n : {51, 50, 49, 10, 1}) {
        const PlayList* found = list.Find(cache, n);
        bool inList = found == nullptr;
        for (const PlayList* r = list.head; r && !inList; r = r->Next) inList = r == found;
        EXPECT_TRUE(inList) << "place " << n;
    }
}

TEST(RecordPlaceCacheTest, FollowsReportedInsertsAndRemovalsLikeAWalkFromTheHead) {
    // Random blocks out (freed) and records in, each reported; after each change a few finds
    // near and far must give what the walk gives, and (under the sanitizer) never touch a
    // freed node.
    for (bool scattered : {false, true}) {
        List list;
        list.Make(400, scattered, 5);
        RecordPlaceCache cache;
        std::mt19937 random(scattered ? 23 : 29);
        std::int32_t top = 200;
        std::int64_t steps = 0;
        for (int round = 0; round < 300; ++round) {
            ASSERT_EQ(list.Find(cache, top), NthRecord(list.head, top));
            const RecordListStamp before{PlayList::Generation(), list.head, list.tail, list.count};
            std::int32_t removedFirst = 1, removedLast = 0;
            std::vector<std::int32_t> inserted;
            if (random() % 2 && list.count > 10) {
                removedFirst = 1 + static_cast<std::int32_t>(random() % static_cast<unsigned>(list.count - 5));
                removedLast = removedFirst + static_cast<std::int32_t>(random() % 4);
                for (std::int32_t n = removedFirst; n <= removedLast; ++n) delete list.Remove(removedFirst);
            }
            const int ins = static_cast<int>(random() % 4);
            for (int i = 0; i < ins; ++i) {
                const std::int32_t n = 1 + static_cast<std::int32_t>(random() % static_cast<unsigned>(list.count + 1));
                list.Put(new PlayList(), n);
                for (std::int32_t& p : inserted)
                    if (p >= n) ++p;
                inserted.push_back(n);
            }
            std::sort(inserted.begin(), inserted.end());
            cache.Follow(before, {PlayList::Generation(), list.head, list.tail, list.count}, removedFirst,
                         removedLast, inserted);
            top = std::clamp<std::int32_t>(top + static_cast<std::int32_t>(random() % 21) - 10, 1, list.count);
            EXPECT_EQ(list.Find(cache, top), NthRecord(list.head, top)) << "round " << round;
            steps += cache.LastSteps();
            const std::int32_t far = 1 + static_cast<std::int32_t>(random() % static_cast<unsigned>(list.count));
            EXPECT_EQ(list.Find(cache, far), NthRecord(list.head, far)) << "round " << round;
            EXPECT_EQ(list.Find(cache, top), NthRecord(list.head, top)) << "round " << round;
        }
        // Followed, the find near the last one walks a few links, not half the list.
        EXPECT_LT(steps, 300 * 30);
    }
}

TEST(RecordPlaceCacheTest, AChangeReportedAgainstAnotherListThanTheOneLastSeenIsNotFollowed) {
    List list;
    list.Make(100);
    RecordPlaceCache cache;
    const RecordListStamp old{PlayList::Generation(), list.head, list.tail, list.count};
    delete list.Remove(10);
    ASSERT_EQ(list.Find(cache, 60), NthRecord(list.head, 60));
    delete list.Remove(60);  // the remembered node, freed
    cache.Follow(old, {PlayList::Generation(), list.head, list.tail, list.count}, 10, 10, {});
    EXPECT_EQ(list.Find(cache, 61), NthRecord(list.head, 61));
    EXPECT_GT(cache.LastSteps(), 30) << "walked from an end, not from the remembered node";
}

}  // namespace
}  // namespace karvelon
