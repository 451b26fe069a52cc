#include "core/storage/records.h"
#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "core/codec/coding.h"
#include "core/storage/crc32.h"

namespace karvelon {

namespace {

using coding::GetFixed16;
using coding::GetFixed32;
using coding::GetFixedS32;
using coding::PutFixed16;
using coding::PutFixed32;
using coding::PutFixedS32;

// Where a write goes: in place at position, or appended at the end when position is -1.
// Returns the offset, or -1 when the stream cannot get there or the end is past 32 bits.
std::int64_t SeekForWrite(ByteStream& stream, std::int32_t position) {
    if (position != -1) return stream.Seek(position) ? position : -1;
    if (!stream.SeekEnd()) return -1;
    std::int64_t end = stream.Tell();
    return end >= 0 && end <= INT32_MAX ? end : -1;
}

// The two fields the shared bodies below touch, by record kind.
template <class Record>
struct StoredFields;
template <>
struct StoredFields<DataRecord> {
    static constexpr std::size_t Position = record_at::Position, Crc = record_at::Crc;
};
template <>
struct StoredFields<OptionsRecord> {
    static constexpr std::size_t Position = header_at::Position, Crc = header_at::Crc;
};

// Common body of both record writes. On success the caller's Position holds the offset
// written to; an append that fails leaves it -1 and cuts the file back to where the append
// began, so the next save appends on the same bytes (the first header must land at 0, the
// only entry point of the file) and no torn bytes stay behind.
template <class Record, std::size_t Size = Record::StoredSize>
bool WriteImage(ByteStream& stream, std::int32_t& position, unsigned char (&bytes)[Size]) {
    using Fields = StoredFields<Record>;
    std::int64_t at = SeekForWrite(stream, position);
    if (at < 0) return false;
    // The image was made with the old position; the own-offset field must hold the real one.
    PutFixedS32(bytes + Fields::Position, static_cast<std::int32_t>(at));
    PutFixed32(bytes + Fields::Crc, Crc32(bytes, static_cast<std::uint16_t>(Fields::Crc)));
    bool wasNew = position == -1;
    position = static_cast<std::int32_t>(at);
    // Flushed at once: a buffered write that fails later would be taken as saved.
    if (stream.Write(bytes, Size) == Size && stream.Flush()) return true;
    if (wasNew) {
        position = -1;
        (void)stream.Truncate(at);  // a failure here leaves unreachable bytes, as before
    }
    return false;
}

// Common body of both record reads: the raw image at position, or false.
template <std::size_t Size>
bool ReadImage(ByteStream& stream, std::int32_t position, unsigned char (&bytes)[Size]) {
    if (position < 0) return false;
    return stream.Seek(position) && stream.Read(bytes, Size) == Size;
}

// The checksum covers every byte before it.
template <class Record>
bool CrcHolds(const unsigned char (&bytes)[Record::StoredSize]) {
    constexpr std::size_t crcAt = StoredFields<Record>::Crc;
    return Crc32(bytes, static_cast<std::uint16_t>(crcAt)) == GetFixed32(bytes + crcAt);
}

// A stored image read at the record's Position into its fields. Position stays the offset
// read from, whatever the stored own-offset says.
template <class Record>
ReadResult TakeImage(Record& record, const unsigned char (&bytes)[Record::StoredSize]) {
    const std::int32_t at = record.Position;
    record.Deserialize(bytes);
    record.Position = at;
    return CrcHolds<Record>(bytes) ? ReadResult::Read : ReadResult::BadChecksum;
}

// Both record reads: the image at the record's Position into its fields.
template <class Record>
ReadResult ReadStored(Record& record, ByteStream& stream) {
    unsigned char bytes[Record::StoredSize];
    if (!ReadImage(stream, record.Position, bytes)) return ReadResult::NotRead;
    return TakeImage(record, bytes);
}

// Chain walking and file-offset links, the same for drawings and game headers.
template <class Record>
bool ReadLinked(Record& record, std::int32_t link, ByteStream& stream) {
    if (link == -1) return false;
    record.Position = link;
    return record.Read(stream);
}

template <class Record>
void LinkStored(Record& record, Record* previous, Record* next) {
    record.MarkChanged();
    if (previous) {
        record.PrevPosition = previous->Position;
        previous->NextPosition = record.Position;
        previous->MarkChanged();
    } else {
        record.PrevPosition = -1;
    }
    if (next) {
        record.NextPosition = next->Position;
        next->PrevPosition = record.Position;
        next->MarkChanged();
    } else {
        record.NextPosition = -1;
    }
}

template <class Record>
void UnlinkStored(Record& record, Record* previous, Record* next) {
    record.MarkChanged();
    record.PrevPosition = -1;
    record.NextPosition = -1;
    if (previous) {
        previous->NextPosition = -1;
        previous->MarkChanged();
    }
    if (next) {
        next->PrevPosition = -1;
        next->MarkChanged();
    }
}

// The in-memory neighbours of a list node, the same for both lists.
template <class Node>
void LinkNode(Node& node, Node* previous, Node* next) {
    node.Prev = previous;
    node.Next = next;
    if (previous) previous->Next = &node;
    if (next) next->Prev = &node;
}

// Joins the node's neighbours to each other; returns them.
template <class Node>
std::pair<Node*, Node*> UnlinkNode(Node& node) {
    Node* previous = std::exchange(node.Prev, nullptr);
    Node* next = std::exchange(node.Next, nullptr);
    if (previous) previous->Next = next;
    if (next) next->Prev = previous;
    return {previous, next};
}

}  // namespace

// The layout tables hold together: each field ends where the next begins, the checksum last.
static_assert(record_at::Bonus == record_at::Pick + Data::MaxPicks && record_at::Position == record_at::Bonus + Data::MaxBonus);
static_assert(record_at::Crc + 4 == DataRecord::StoredSize);
static_assert(header_at::Flags == header_at::Name + Options::NameSize);
static_assert(header_at::LowerLimit == header_at::UpperLimit + 2 * Options::Positions);
static_assert(header_at::Position == header_at::LowerLimit + 2 * Options::Positions);
static_assert(header_at::Crc + 4 == OptionsRecord::StoredSize);

// ---- DataRecord ----

void DataRecord::Serialize(unsigned char (&b)[StoredSize]) const {
    PutFixed16(b + record_at::Date, Date);
    for (int i = 0; i < MaxPicks; ++i) b[record_at::Pick + i] = static_cast<unsigned char>(Pick[i]);
    for (int i = 0; i < MaxBonus; ++i) b[record_at::Bonus + i] = static_cast<unsigned char>(Bonus[i]);
    PutFixedS32(b + record_at::Position, Position);
    PutFixedS32(b + record_at::PrevPosition, PrevPosition);
    PutFixedS32(b + record_at::NextPosition, NextPosition);
    PutFixed16(b + record_at::Flags, static_cast<std::uint16_t>(Flags & ~ChangedBit));
    PutFixed32(b + record_at::Crc, Crc32(b, record_at::Crc));
}

bool DataRecord::Write(ByteStream& stream) {
    unsigned char bytes[StoredSize];
    Serialize(bytes);
    bool written = WriteImage<DataRecord>(stream, Position, bytes);
    Crc = GetFixed32(bytes + record_at::Crc);
    if (written) Flags &= static_cast<std::uint16_t>(~ChangedBit);
    return written;
}

ReadResult DataRecord::ReadChecked(ByteStream& stream) { return ReadStored(*this, stream); }

bool DataRecord::ReadNext(ByteStream& stream) { return ReadLinked(*this, NextPosition, stream); }

bool DataRecord::ReadPrev(ByteStream& stream) { return ReadLinked(*this, PrevPosition, stream); }

void DataRecord::Link(DataRecord* previous, DataRecord* next) { LinkStored(*this, previous, next); }

void DataRecord::Unlink(DataRecord* previous, DataRecord* next) { UnlinkStored(*this, previous, next); }

// ---- PlayList ----

// Each of these bumps Generation(), as the constructor and destructor do for a node with a
// neighbour: see there.

static_assert(sizeof(PlayList) <= RecordPool::SlotSize && alignof(PlayList) <= alignof(std::max_align_t));

void* PlayList::operator new(std::size_t size) {
    void* node = RecordPool::Take(size);
    if (!node) throw std::bad_alloc();
    return node;
}

// A million plays load through here: each node is written once, whole, from its image read
// first, and linked to the next slot before that one is made.
void PlayList::AppendImages(void* slots, std::size_t count, const unsigned char* images, std::int32_t position,
                            PlayList*& head, PlayList*& tail) {
    if (count == 0) return;
    auto* slot = static_cast<unsigned char*>(slots);
    PlayList* previous = tail;
    PlayList* first = nullptr;
    for (std::size_t i = 0; i < count; ++i, slot += RecordPool::SlotSize, images += StoredSize) {
        auto* node = ::new (slot) PlayList();
        node->Deserialize(*reinterpret_cast<const unsigned char(*)[StoredSize]>(images));
        node->Position = position + static_cast<std::int32_t>(i * StoredSize);
        node->Prev = previous;
        node->Next = i + 1 < count ? reinterpret_cast<PlayList*>(slot + RecordPool::SlotSize) : nullptr;
        if (!first) first = node;
        previous = node;
    }
    if (tail) tail->Next = first;
    if (tail || count > 1) ++generation_;
    if (!head) head = first;
    tail = previous;
}

void PlayList::Link(PlayList* previous, PlayList* next) {
    ++generation_;
    LinkNode(*this, previous, next);
}

void PlayList::Unlink() {
    ++generation_;
    auto [previous, next] = UnlinkNode(*this);
    DataRecord::Unlink(previous, next);
}

// ---- Options ----

bool Options::IsPossibleGame() const {
    return Picks >= 1 && Picks <= Data::MaxPicks && BonusPicks >= 0 && BonusPicks <= Data::MaxBonus &&
           FirstNumber >= 0 && FirstNumber <= 99 && LastNumber >= 0 && LastNumber <= 99 &&
           FirstNumber <= LastNumber;
}

// ---- OptionsRecord ----

void OptionsRecord::Serialize(unsigned char (&b)[StoredSize]) const {
    std::memcpy(b + header_at::Name, Name, NameSize);
    PutFixed16(b + header_at::Flags, Flags);
    b[header_at::FirstNumber] = static_cast<unsigned char>(FirstNumber);
    b[header_at::LastNumber] = static_cast<unsigned char>(LastNumber);
    b[header_at::Picks] = static_cast<unsigned char>(Picks);
    b[header_at::BonusPicks] = static_cast<unsigned char>(BonusPicks);
    for (int i = 0; i < Positions; ++i) PutFixed16(b + header_at::UpperLimit + 2 * i, UpperLimit[i]);
    for (int i = 0; i < Positions; ++i) PutFixed16(b + header_at::LowerLimit + 2 * i, LowerLimit[i]);
    PutFixedS32(b + header_at::Position, Position);
    PutFixedS32(b + header_at::PrevPosition, PrevPosition);
    PutFixedS32(b + header_at::NextPosition, NextPosition);
    PutFixedS32(b + header_at::FirstHistory, FirstHistory);
    PutFixedS32(b + header_at::FirstPlay, FirstPlay);
    PutFixedS32(b + header_at::HistoryTop, HistoryTop);
    PutFixedS32(b + header_at::PlaysTop, PlaysTop);
    PutFixedS32(b + header_at::SavedHistoryCount, SavedHistoryCount);
    PutFixedS32(b + header_at::SavedPlaysCount, SavedPlaysCount);
    PutFixed16(b + header_at::GraphStart, GraphStart);
    b[header_at::Changed] = static_cast<unsigned char>(Changed & ~ChangedBit);
    b[header_at::Reserved] = Reserved;
    PutFixed32(b + header_at::Crc, Crc32(b, header_at::Crc));
}

void OptionsRecord::Deserialize(const unsigned char (&b)[StoredSize]) {
    std::memcpy(Name, b + header_at::Name, NameSize);
    Name[NameSize - 1] = '\0';
    Flags = GetFixed16(b + header_at::Flags);
    FirstNumber = static_cast<std::int8_t>(b[header_at::FirstNumber]);
    LastNumber = static_cast<std::int8_t>(b[header_at::LastNumber]);
    Picks = static_cast<std::int8_t>(b[header_at::Picks]);
    BonusPicks = static_cast<std::int8_t>(b[header_at::BonusPicks]);
    for (int i = 0; i < Positions; ++i) UpperLimit[i] = GetFixed16(b + header_at::UpperLimit + 2 * i);
    for (int i = 0; i < Positions; ++i) LowerLimit[i] = GetFixed16(b + header_at::LowerLimit + 2 * i);
    Position = GetFixedS32(b + header_at::Position);
    PrevPosition = GetFixedS32(b + header_at::PrevPosition);
    NextPosition = GetFixedS32(b + header_at::NextPosition);
    FirstHistory = GetFixedS32(b + header_at::FirstHistory);
    FirstPlay = GetFixedS32(b + header_at::FirstPlay);
    HistoryTop = GetFixedS32(b + header_at::HistoryTop);
    PlaysTop = GetFixedS32(b + header_at::PlaysTop);
    SavedHistoryCount = GetFixedS32(b + header_at::SavedHistoryCount);
    SavedPlaysCount = GetFixedS32(b + header_at::SavedPlaysCount);
    GraphStart = GetFixed16(b + header_at::GraphStart);
    Changed = b[header_at::Changed];
    Reserved = b[header_at::Reserved];
    Crc = GetFixed32(b + header_at::Crc);
}

bool OptionsRecord::Write(ByteStream& stream) {
    unsigned char bytes[StoredSize];
    Serialize(bytes);
    bool written = WriteImage<OptionsRecord>(stream, Position, bytes);
    Crc = GetFixed32(bytes + header_at::Crc);
    if (written) Changed &= static_cast<std::uint8_t>(~ChangedBit);
    return written;
}

bool OptionsRecord::Read(ByteStream& stream) {
    // A checksum can hold over a definition no game can have; such a header is as damaged.
    return ReadStored(*this, stream) == ReadResult::Read && IsPossibleGame();
}

ReadResult OptionsRecord::ReadChecked(ByteStream& stream) { return ReadStored(*this, stream); }

bool OptionsRecord::ReadNext(ByteStream& stream) { return ReadLinked(*this, NextPosition, stream); }

bool OptionsRecord::ReadPrev(ByteStream& stream) { return ReadLinked(*this, PrevPosition, stream); }

void OptionsRecord::Link(OptionsRecord* previous, OptionsRecord* next) { LinkStored(*this, previous, next); }

void OptionsRecord::Unlink(OptionsRecord* previous, OptionsRecord* next) { UnlinkStored(*this, previous, next); }

// ---- OptionsList ----

OptionsList::OptionsList(OptionsList* previous, OptionsList* next) {
    PrevPosition = previous ? previous->Position : -1;
    NextPosition = next ? next->Position : -1;
    Link(previous, next);
}

OptionsList::~OptionsList() = default;

bool OptionsList::Read(ByteStream& stream) {
    Ranks.reset();
    if (!OptionsRecord::Read(stream)) return false;
    // The block has no checksum of its own: it must at least be the block this header's game
    // would have, or the file is damaged.
    try {
        auto table = std::make_unique<RankTable>(stream);
        if (!table->HasCells() || !table->ConsistentWith(FirstNumber, LastNumber, Picks, BonusPicks)) return false;
        Ranks = std::move(table);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool OptionsList::Write(ByteStream& stream) {
    // A header is appended only with its block right behind it; without a table it would
    // leave a header with no block in the file's layout.
    bool appending = Position == -1;
    if (appending && !Ranks) return false;
    if (!OptionsRecord::Write(stream)) return false;
    if (!Ranks) return false;
    if (!appending && Ranks->Changed == 0) return true;
    if (Ranks->Write(stream)) {
        if (stream.Flush()) return true;
        Ranks->Changed = 1;  // written to the buffer only
    }
    if (appending) {
        // The block did not make it: forget the append and cut the header off again, so the
        // next save appends both anew where this one began.
        (void)stream.Truncate(Position);
        Position = -1;
        MarkChanged();
    }
    return false;
}

bool OptionsList::IsChanged() const { return IsHeaderChanged() || (Ranks && Ranks->Changed != 0); }

void OptionsList::Link(OptionsList* previous, OptionsList* next) { LinkNode(*this, previous, next); }

void OptionsList::Unlink() { UnlinkNode(*this); }

// ---- SortPicks ----

void SortPicks(Data& record, const Options& game) {
    if (game.Flags & RepeatForEachPick) return;
    int picks = std::clamp<int>(game.Picks, 0, Data::MaxPicks);
    for (int i = picks - 1; i >= 1; --i)
        for (int j = 0; j < i; ++j)
            if (record.Pick[j] > record.Pick[i]) std::swap(record.Pick[j], record.Pick[i]);
}

}  // namespace karvelon
