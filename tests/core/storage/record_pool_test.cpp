#include "core/storage/record_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <set>
#include <vector>

#include "core/storage/records.h"

namespace karvelon {
namespace {

// Random makes and frees of list nodes, each node stamped with its own pattern: no two live
// nodes share memory and none is overwritten by the pool's bookkeeping.
TEST(RecordPool, LiveNodesNeverShareOrLoseTheirBytes) {
    std::mt19937 random(17);
    std::vector<PlayList*> live;
    std::vector<std::int32_t> stamps;
    std::int32_t next = 0;
    for (int step = 0; step < 200000; ++step) {
        if (live.empty() || random() % 5 < 3) {
            auto* node = new PlayList();
            node->Position = node->PrevPosition = node->NextPosition = ++next;
            live.push_back(node);
            stamps.push_back(next);
        } else {
            const std::size_t i = random() % live.size();
            ASSERT_EQ(live[i]->Position, stamps[i]);
            ASSERT_EQ(live[i]->NextPosition, stamps[i]);
            delete live[i];
            live[i] = live.back();
            stamps[i] = stamps.back();
            live.pop_back();
            stamps.pop_back();
        }
    }
    std::set<const PlayList*> distinct(live.begin(), live.end());
    EXPECT_EQ(distinct.size(), live.size());
    for (std::size_t i = 0; i < live.size(); ++i) {
        EXPECT_EQ(live[i]->Position, stamps[i]);
        EXPECT_EQ(live[i]->PrevPosition, stamps[i]);
        delete live[i];
    }
}

// A closed database gives its memory back: the blocks go when the last node does, and a new
// list starts small again.
TEST(RecordPool, BlocksGoBackWhenTheLastNodeIsFreed) {
    if (!RecordPool::IsPooling()) GTEST_SKIP() << "the heap serves every node in this build";
    ASSERT_EQ(RecordPool::Live(), 0) << "nodes left behind by an earlier test";
    PlayList* head = nullptr;
    PlayList* tail = nullptr;
    for (int i = 0; i < 100000; ++i) {
        tail = new (std::nothrow) PlayList(tail);
        ASSERT_NE(tail, nullptr);
        if (!head) head = tail;
    }
    EXPECT_EQ(RecordPool::Live(), 100000);
    const std::int64_t blocks = RecordPool::Blocks();
    EXPECT_GT(blocks, 1);
    EXPECT_LT(blocks, 20);  // blocks grow: not one per few hundred nodes
    // Consecutive nodes of a list lie side by side, so a walk reads memory in order.
    EXPECT_EQ(reinterpret_cast<const char*>(head->Next) - reinterpret_cast<const char*>(head),
              static_cast<std::ptrdiff_t>(RecordPool::SlotSize));
    while (head) {
        PlayList* next = head->Next;
        delete head;
        head = next;
        if (head) {
            EXPECT_GT(RecordPool::Blocks(), 0);
        }
    }
    EXPECT_EQ(RecordPool::Live(), 0);
    EXPECT_EQ(RecordPool::Blocks(), 0);
}

// A load reserves its nodes: they come from one block whose pages other threads take while the
// nodes are filled. Whether the load makes fewer nodes than it reserved, as many, or more, every
// node keeps its bytes, the nodes lie side by side, and the block goes with the last node.
TEST(RecordPool, ReservedNodesKeepTheirBytesHoweverManyCome) {
    if (!RecordPool::IsPooling()) GTEST_SKIP() << "the heap serves every node in this build";
    ASSERT_EQ(RecordPool::Live(), 0) << "nodes left behind by an earlier test";
    const int reserved = 300000;  // about 14 MB of nodes
    for (const int made : {1000, reserved, reserved + 5000}) {
        RecordPool::Reserve(reserved);
        ASSERT_EQ(RecordPool::Blocks(), 1);
        std::vector<PlayList*> nodes;
        PlayList* tail = nullptr;
        for (int i = 0; i < made; ++i) {
            tail = new (std::nothrow) PlayList(tail);
            ASSERT_NE(tail, nullptr);
            tail->Position = i;
            tail->NextPosition = ~i;
            nodes.push_back(tail);
        }
        RecordPool::EndReserve();
        for (int i = 1; i < std::min(made, reserved); ++i)
            ASSERT_EQ(reinterpret_cast<const char*>(nodes[i]) - reinterpret_cast<const char*>(nodes[i - 1]),
                      static_cast<std::ptrdiff_t>(RecordPool::SlotSize))
                << "node " << i << " of " << made;
        if (made <= reserved) {
            EXPECT_EQ(RecordPool::Blocks(), 1) << made;
        }
        for (int i = 0; i < made; ++i) {
            ASSERT_EQ(nodes[i]->Position, i);
            ASSERT_EQ(nodes[i]->NextPosition, ~i);
            delete nodes[i];
        }
        EXPECT_EQ(RecordPool::Live(), 0);
        EXPECT_EQ(RecordPool::Blocks(), 0);
    }
}

// Nodes made a run at a time from stored images (as a load makes them) are the nodes the images
// give one by one, linked both ways in order, in a reserved block or out of it, and with a
// freed slot waiting to be used first.
TEST(RecordPool, RunsOfNodesFromImagesAreTheRecordsOneByOne) {
    ASSERT_EQ(RecordPool::Live(), 0) << "nodes left behind by an earlier test";
    constexpr std::size_t Size = DataRecord::StoredSize;
    const std::size_t count = 200000;  // about 9 MB of nodes: a reservation with its taker
    std::vector<unsigned char> images(count * Size);
    for (std::size_t i = 0; i < images.size(); ++i) images[i] = static_cast<unsigned char>(i * 131 + i / Size);
    const std::int32_t position = 1000;
    for (const bool reserve : {true, false}) {
        PlayList* spare = new PlayList();  // freed below: its slot is the next one taken
        PlayList* head = nullptr;
        PlayList* tail = nullptr;
        if (reserve) RecordPool::Reserve(count);
        delete spare;
        std::size_t made = 0;
        int runs = 0;
        while (made < count) {
            std::size_t slots = 0;
            void* room = RecordPool::TakeRun(count - made, slots);
            ASSERT_NE(room, nullptr);
            ASSERT_GE(slots, 1u);
            ASSERT_LE(slots, count - made);
            PlayList::AppendImages(room, slots, images.data() + made * Size,
                                   position + static_cast<std::int32_t>(made * Size), head, tail);
            made += slots;
            ++runs;
        }
        if (reserve) RecordPool::EndReserve();
        if (RecordPool::IsPooling()) {  // else the heap gives each node on its own
            EXPECT_EQ(RecordPool::Live(), static_cast<std::int64_t>(count));
            EXPECT_LT(runs, 2000) << "a run per node";
        }

        PlayList* previous = nullptr;
        std::size_t i = 0;
        for (PlayList* node = head; node; previous = node, node = node->Next, ++i) {
            ASSERT_LT(i, count);
            DataRecord expected;
            expected.Deserialize(*reinterpret_cast<const unsigned char(*)[Size]>(images.data() + i * Size));
            ASSERT_EQ(node->Prev, previous) << i;
            ASSERT_EQ(node->Date, expected.Date) << i;
            ASSERT_EQ(0, std::memcmp(node->Pick, expected.Pick, sizeof expected.Pick)) << i;
            ASSERT_EQ(0, std::memcmp(node->Bonus, expected.Bonus, sizeof expected.Bonus)) << i;
            ASSERT_EQ(node->Position, position + static_cast<std::int32_t>(i * Size)) << i;
            ASSERT_EQ(node->PrevPosition, expected.PrevPosition) << i;
            ASSERT_EQ(node->NextPosition, expected.NextPosition) << i;
            ASSERT_EQ(node->Flags, expected.Flags) << i;
            ASSERT_EQ(node->Crc, expected.Crc) << i;
        }
        EXPECT_EQ(i, count);
        EXPECT_EQ(tail, previous);
        while (head) {
            PlayList* next = head->Next;
            delete head;
            head = next;
        }
        EXPECT_EQ(RecordPool::Live(), 0);
    }
}

}  // namespace
}  // namespace karvelon
