#pragma once
// The record families of a game database: a drawing or play (Data -> DataRecord -> PlayList)
// and a game definition (Options -> OptionsRecord -> OptionsList), and how each is stored.
//
// Stored record, 28 bytes, little-endian:
//    0  2  Date (PackedDate)              14  4  PrevPosition (-1: first of its chain)
//    2  6  Pick[6], signed bytes          18  4  NextPosition (-1: last of its chain)
//    8  2  Bonus[2], signed bytes         22  2  Flags (bit 0 changed, stored 0; bits 1-8 matched)
//   10  4  Position (-1: never written)   24  4  Crc = Crc32 of bytes 0-23
//
// Stored game header, 163 bytes, little-endian:
//    0 81  Name, NUL-terminated           131  4  FirstHistory      147  4  SavedHistoryCount
//   81  2  Flags (play days, repeat)      135  4  FirstPlay         151  4  SavedPlaysCount
//   83  1  FirstNumber  84 1 LastNumber   139  4  HistoryTop        155  2  GraphStart
//   85  1  Picks        86 1 BonusPicks   143  4  PlaysTop          157  1  Changed (stored 0)
//   87 16  UpperLimit[8]                  119  4  Position          158  1  reserved
//  103 16  LowerLimit[8]                  123  4  PrevPosition      159  4  Crc = Crc32 of 0-158
//                                         127  4  NextPosition
// The game's analysis block (RankTable) follows its header directly.
//
// Every stored operation reports true/false and shows nothing; callers decide what to say.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "core/codec/coding.h"
#include "core/storage/byte_stream.h"
#include "core/storage/rank_table.h"
#include "core/storage/record_pool.h"

namespace karvelon {

// Where each field of a stored record starts (the table above).
namespace record_at {
inline constexpr std::size_t Date = 0;
inline constexpr std::size_t Pick = 2;
inline constexpr std::size_t Bonus = 8;
inline constexpr std::size_t Position = 10;
inline constexpr std::size_t PrevPosition = 14;
inline constexpr std::size_t NextPosition = 18;
inline constexpr std::size_t Flags = 22;
inline constexpr std::size_t Crc = 24;
}  // namespace record_at

// Where each field of a stored game header starts (the table above).
namespace header_at {
inline constexpr std::size_t Name = 0;
inline constexpr std::size_t Flags = 81;
inline constexpr std::size_t FirstNumber = 83;
inline constexpr std::size_t LastNumber = 84;
inline constexpr std::size_t Picks = 85;
inline constexpr std::size_t BonusPicks = 86;
inline constexpr std::size_t UpperLimit = 87;
inline constexpr std::size_t LowerLimit = 103;
inline constexpr std::size_t Position = 119;
inline constexpr std::size_t PrevPosition = 123;
inline constexpr std::size_t NextPosition = 127;
inline constexpr std::size_t FirstHistory = 131;
inline constexpr std::size_t FirstPlay = 135;
inline constexpr std::size_t HistoryTop = 139;
inline constexpr std::size_t PlaysTop = 143;
inline constexpr std::size_t SavedHistoryCount = 147;
inline constexpr std::size_t SavedPlaysCount = 151;
inline constexpr std::size_t GraphStart = 155;
inline constexpr std::size_t Changed = 157;
inline constexpr std::size_t Reserved = 158;
inline constexpr std::size_t Crc = 159;
}  // namespace header_at

// How a stored read went: read and sound, read with a checksum that does not match (the bytes
// are in the object), or not read at all (no position, failed seek, short read).
enum class ReadResult { Read, BadChecksum, NotRead };

// A drawing or a play.
class Data {
public:
    static constexpr int MaxPicks = 6;
    static constexpr int MaxBonus = 2;

    std::uint16_t Date = 0;  // PackedDate; 0 is "no date"
    std::int8_t Pick[MaxPicks] = {};
    std::int8_t Bonus[MaxBonus] = {};
};

// A drawing or play as stored in the database file, with its place in its chain.
class DataRecord : public Data {
public:
    static constexpr std::size_t StoredSize = 28;
    static constexpr std::uint16_t ChangedBit = 0x0001;
    // Bit (1 + k) is set when number position k of a play matched its date's drawing.
    static constexpr std::uint16_t MatchedMask = 0x01FE;
    static std::uint16_t MatchedBit(int position) { return static_cast<std::uint16_t>(2u << position); }

    std::int32_t Position = -1;
    std::int32_t PrevPosition = -1;
    std::int32_t NextPosition = -1;
    std::uint16_t Flags = ChangedBit;
    std::uint32_t Crc = 0;

    bool IsChanged() const { return (Flags & ChangedBit) != 0; }
    void MarkChanged() { Flags |= ChangedBit; }

    // Appends at the end of the stream when Position is -1 (taking the end offset as Position),
    // else rewrites in place. The stored changed bit is 0 and Crc is computed over the stored
    // bytes. The changed bit in memory is cleared only when the seek, the whole write and the
    // flush succeeded; on failure it stays set and the result is false.
    [[nodiscard]] bool Write(ByteStream& stream);
    // Reads the 28 bytes at Position. False when Position is -1, on a failed seek or short read,
    // or when the Crc does not match the raw bytes read; the bytes read stay in the record
    // either way. Position is left as the offset actually read from, whatever the stored
    // own-offset says, so a damaged record can never direct a later rewrite elsewhere.
    [[nodiscard]] bool Read(ByteStream& stream) { return ReadChecked(stream) == ReadResult::Read; }
    // The same, telling a damaged record from one that could not be read.
    [[nodiscard]] ReadResult ReadChecked(ByteStream& stream);
    // Follow the chain: false when the offset is -1, else read the record there.
    [[nodiscard]] bool ReadNext(ByteStream& stream);
    [[nodiscard]] bool ReadPrev(ByteStream& stream);
    // File-offset links with the neighbours (either may be null); every record touched is
    // marked changed.
    void Link(DataRecord* previous, DataRecord* next);
    void Unlink(DataRecord* previous, DataRecord* next);

    // Field-by-field little-endian image; the stored changed bit is cleared and Crc filled in.
    void Serialize(unsigned char (&bytes)[StoredSize]) const;
    // Takes the fields from a stored image (Crc as stored, not checked).
    void Deserialize(const unsigned char (&bytes)[StoredSize]);
};

// A record in one of the two in-memory lists (winning numbers or plays), oldest at the head.
class PlayList : public DataRecord {
public:
    // A blank record (date 0, numbers 0, changed, offsets -1) appended after previous, which
    // may be null; previous's next pointer is set to the new node.
    explicit PlayList(PlayList* previous = nullptr) : Prev(previous) {
        if (previous) {
            ++generation_;
            previous->Next = this;
        }
    }
    ~PlayList() {
        if (Prev || Next) ++generation_;
    }

    // Nodes come from the record pool (a million plays load in one stride through memory).
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return RecordPool::Take(size); }
    static void operator delete(void* node, std::size_t size) noexcept { RecordPool::Give(node, size); }
    static void operator delete(void* node, const std::nothrow_t&) noexcept { RecordPool::Give(node, sizeof(PlayList)); }

    PlayList* Next = nullptr;
    PlayList* Prev = nullptr;

    // Makes nodes of count stored images lying one after another from `images` on, the first
    // read from the file at `position`, in count slots from `slots` on (RecordPool::TakeRun's),
    // and appends them to the list from head to tail (both null when it is empty). The fields
    // are as Deserialize takes them, with each Position the offset read from.
    static void AppendImages(void* slots, std::size_t count, const unsigned char* images, std::int32_t position,
                             PlayList*& head, PlayList*& tail);

    // In-memory link between previous and next (either may be null).
    void Link(PlayList* previous, PlayList* next);
    // Joins the neighbours in memory, then clears the file links (DataRecord::Unlink).
    void Unlink();

    // Changes whenever a node is linked or unlinked, or made or freed with a neighbour. A node
    // made or freed with none was in no list, or was the only one of a list whose head then
    // changes. A remembered node (the record list's place cache) is trusted only while this,
    // and the list's head, tail and count, are what they were when it was found, or what a
    // reported change (record_moves.h) made them: a node freed or moved since cannot be used.
    static std::uint64_t Generation() { return generation_; }

private:
    static inline std::uint64_t generation_ = 0;  // the lists are used from one thread
};

inline void DataRecord::Deserialize(const unsigned char (&stored)[StoredSize]) {
    // Every byte is read before a field is written: the image may lie anywhere, and with it
    // copied first the fields are stored without reading it again after each one.
    unsigned char b[StoredSize];
    std::memcpy(b, stored, StoredSize);
    Date = coding::GetFixed16(b + record_at::Date);
    for (int i = 0; i < MaxPicks; ++i) Pick[i] = static_cast<std::int8_t>(b[record_at::Pick + i]);
    for (int i = 0; i < MaxBonus; ++i) Bonus[i] = static_cast<std::int8_t>(b[record_at::Bonus + i]);
    Position = coding::GetFixedS32(b + record_at::Position);
    PrevPosition = coding::GetFixedS32(b + record_at::PrevPosition);
    NextPosition = coding::GetFixedS32(b + record_at::NextPosition);
    Flags = coding::GetFixed16(b + record_at::Flags);
    Crc = coding::GetFixed32(b + record_at::Crc);
}

// Options::Flags
constexpr std::uint16_t PlayDaysMask = 0x007F;       // Monday 0x01 .. Sunday 0x40
constexpr std::uint16_t RepeatForEachPick = 0x0080;  // a number may occur twice in one drawing

// A game definition.
class Options {
public:
    static constexpr std::size_t NameSize = 81;  // at most 80 characters and a NUL
    static constexpr int Positions = 8;          // picks then bonus numbers

    // Name bytes are the stored 8-bit (Windows-1252) text; windows convert at their boundary.
    char Name[NameSize] = {};
    std::uint16_t Flags = 0;
    std::int8_t FirstNumber = -1;
    std::int8_t LastNumber = -1;
    std::int8_t Picks = -1;
    std::int8_t BonusPicks = -1;
    std::uint16_t UpperLimit[Positions] = {100, 100, 100, 100, 100, 100, 100, 100};
    std::uint16_t LowerLimit[Positions] = {};

    // Picks 1..6, bonus numbers 0..2, numbers within 0..99 and first <= last.
    bool IsPossibleGame() const;
    int Rows() const { return Picks + BonusPicks; }
    int Values() const { return LastNumber - FirstNumber + 1; }
};

// A game header as stored in the database file.
class OptionsRecord : public Options {
public:
    static constexpr std::size_t StoredSize = 163;
    static constexpr std::uint8_t ChangedBit = 0x01;

    std::int32_t Position = -1;
    std::int32_t PrevPosition = -1;
    std::int32_t NextPosition = -1;
    std::int32_t FirstHistory = -1;
    std::int32_t FirstPlay = -1;
    // The record list counts its rows from 0: a list never shown opens at its first record.
    std::int32_t HistoryTop = 0;
    std::int32_t PlaysTop = 0;
    std::int32_t SavedHistoryCount = 0;
    std::int32_t SavedPlaysCount = 0;
    std::uint16_t GraphStart = 1;
    std::uint8_t Changed = ChangedBit;
    std::uint8_t Reserved = 0;  // carried as read; no meaning
    std::uint32_t Crc = 0;

    bool IsHeaderChanged() const { return (Changed & ChangedBit) != 0; }
    void MarkChanged() { Changed |= ChangedBit; }

    // As DataRecord::Write, for the 163-byte header.
    [[nodiscard]] bool Write(ByteStream& stream);
    // As DataRecord::Read, for the 163-byte header; also false when the Crc holds but the
    // definition is impossible (see Options::IsPossibleGame). Name always ends in a NUL.
    [[nodiscard]] bool Read(ByteStream& stream);
    // The 163 bytes at Position, telling a damaged header from one that could not be read, as
    // DataRecord::ReadChecked does; the definition is not checked.
    [[nodiscard]] ReadResult ReadChecked(ByteStream& stream);
    [[nodiscard]] bool ReadNext(ByteStream& stream);
    [[nodiscard]] bool ReadPrev(ByteStream& stream);
    void Link(OptionsRecord* previous, OptionsRecord* next);
    void Unlink(OptionsRecord* previous, OptionsRecord* next);

    void Serialize(unsigned char (&bytes)[StoredSize]) const;
    void Deserialize(const unsigned char (&bytes)[StoredSize]);
};

// A game in the in-memory game list, owning its analysis table.
class OptionsList : public OptionsRecord {
public:
    // A new, undefined game (numbers and picks -1) linked in memory between the two
    // neighbours (either may be null); its header offsets follow the neighbours' positions.
    OptionsList(OptionsList* previous, OptionsList* next);
    // Frees the table; does not unlink the node.
    ~OptionsList();
    OptionsList(const OptionsList&) = delete;
    OptionsList& operator=(const OptionsList&) = delete;

    OptionsList* Prev = nullptr;
    OptionsList* Next = nullptr;
    std::unique_ptr<RankTable> Ranks;

    // The header at Position, then its analysis block right behind it. False when the header
    // read fails or the block is short or does not fit the header; Ranks is null then.
    [[nodiscard]] bool Read(ByteStream& stream);
    // The header, then the block when it changed. False when either write fails or there is
    // no table (the header has been written then).
    [[nodiscard]] bool Write(ByteStream& stream);
    // The header or its table changed since last written. Requires a table.
    bool IsChanged() const;
    // In-memory links of the game list.
    void Link(OptionsList* previous, OptionsList* next);
    void Unlink();
};

// Sorts the first Picks picks ascending (signed) unless the game lets numbers repeat; bonus
// numbers stay where they are.
void SortPicks(Data& record, const Options& game);

}  // namespace karvelon
