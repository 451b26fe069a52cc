#include "core/tables/table_rows.h"

#include <algorithm>

namespace karvelon {

const TableBytes* TableRow::SlotMarks(std::int32_t drawing) const {
    auto found = std::lower_bound(Hits.begin(), Hits.end(), drawing,
                                  [](const DrawSlot& slot, std::int32_t d) { return slot.Drawing < d; });
    if (found == Hits.end() || found->Drawing != drawing) return nullptr;
    return &found->Marks;
}

bool TableRow::AddHit(std::int32_t drawing, const std::int8_t* marks, int count, int keySize) {
    CurFreq += 1.0;
    if (Hits.empty() || Hits.back().Drawing != drawing) {
        if (count > keySize) return false;  // no slot is made that would stay without a mark
        Hits.push_back(DrawSlot{drawing, NoTableBytes()});
    }
    TableBytes& slot = Hits.back().Marks;
    int free = 0;
    while (free < keySize && slot[static_cast<std::size_t>(free)] >= 0) ++free;
    if (count > keySize - free) return false;
    for (int m = 0; m < count; ++m) slot[static_cast<std::size_t>(free + m)] = marks[m];
    return true;
}

std::string KeyText(const TableBytes& key, int keySize) {
    std::string text;
    for (int b = 0; b < keySize && b < MaxKeySize; ++b) {
        if (key[static_cast<std::size_t>(b)] < 0) break;
        if (b > 0) text += '-';
        text += std::to_string(key[static_cast<std::size_t>(b)]);
    }
    return text;
}

std::string SlotText(const TableBytes& marks, int keySize) {
    std::string text;
    for (int b = 0; b < keySize && b < MaxKeySize; ++b) {
        if (marks[static_cast<std::size_t>(b)] < 0) break;
        text += std::to_string(marks[static_cast<std::size_t>(b)]);
    }
    return text;
}

std::string SlotPrintText(const TableBytes& marks, int keySize) {
    std::string text;
    for (int b = 0; b < keySize && b < MaxKeySize; ++b)
        if (marks[static_cast<std::size_t>(b)] >= 0) text += std::to_string(marks[static_cast<std::size_t>(b)]);
    return text;
}

}  // namespace karvelon
