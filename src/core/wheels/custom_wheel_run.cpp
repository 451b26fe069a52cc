#include "core/wheels/custom_wheel_run.h"

#include <vector>

#include "core/wheels/number_wheel.h"

namespace karvelon {

namespace {

std::string Plural(int count, const char* many) { return count == 1 ? std::string() : std::string(many); }

int PoolCount(const WheelPool& pool) {
    int n = 0;
    while (n < WheelNumbers && pool[n] != EmptyPoolEntry) ++n;
    return n;
}

void Tell(Prompter& prompter, const std::string& text) {
    prompter.MessageBox(CustomWheelCaption, text, BoxButtons::Ok, BoxIcon::None);
}

}  // namespace

std::string WheelDescription(const WheelRecord& record) {
    const WheelData& head = record.head;
    std::string text = "Guaranty " + std::to_string(head.Guaranty) + " match" + Plural(head.Guaranty, "es") + " on " +
                       std::to_string(head.RequiredHits) + " hit" + Plural(head.RequiredHits, "s") + "\r\n";
    text += "out of a pool of " + std::to_string(head.PoolSize) + " number" + Plural(head.PoolSize, "s") + "\r\n\r\n";
    text += "This wheel will generate " + std::to_string(head.Tickets) + " play" + Plural(head.Tickets, "s") +
            "\r\n\r\n";
    return text + record.description;
}

int ExecuteCustomWheel(const WheelRecord& record, const CustomWheelGame& game, const ListPools& pools,
                       const AddPlayFunction& addPlay, Prompter& prompter, Progress& progress) {
    const int k = game.picks + game.bonus;
    if (!record.Runnable() || record.head.Picks != k) {
        Tell(prompter, DamagedWheelText);
        return 2;
    }
    const int poolSize = record.head.PoolSize;
    int groupCount[MaxWheelGroup + 1] = {};
    for (std::uint8_t group : record.groups) ++groupCount[group];

    // The general pool: every column the wheel does not refer to, Pick 1 first.
    std::vector<std::uint8_t> general;
    for (int c = 0; c < 8; ++c) {
        if (groupCount[c + 1] != 0) continue;
        for (int j = 0; j < WheelNumbers && pools[c][j] != EmptyPoolEntry && general.size() < WheelNumbers; ++j)
            general.push_back(pools[c][j]);
    }
    std::vector<int> ordinal(poolSize);
    int seen[MaxWheelGroup + 1] = {};
    for (int i = 0; i < poolSize; ++i) ordinal[i] = seen[record.groups[i]]++;

    const int generalCount = static_cast<int>(general.size());
    if (groupCount[0] > 0 && generalCount != groupCount[0]) {
        Tell(prompter, generalCount < groupCount[0] ? "You have not pooled enough numbers for this wheel"
                                                    : "You have pooled too many numbers for this wheel");
        return 2;
    }
    for (int g = 1; g <= MaxWheelGroup; ++g) {
        const int n = groupCount[g];
        const int have = PoolCount(pools[g - 1]);
        if (n == 0 || have == n) continue;
        Tell(prompter, std::string(have < n ? "You have not selected enough numbers in pick "
                                            : "You have selected too many numbers in pick ") +
                           std::to_string(g) + " for this wheel");
        return 2;
    }

    // Every item's number, now that the counts fit.
    std::vector<int> number(poolSize);
    for (int i = 0; i < poolSize; ++i) {
        const int g = record.groups[i];
        number[i] = g == 0 ? general[ordinal[i]] : pools[g - 1][ordinal[i]];
    }
    const int tickets = record.head.Tickets;
    if (!game.repeat) {
        // Refused before anything is added, so a run never stops halfway for this.
        for (int t = 0; t < tickets; ++t) {
            bool used[256] = {};
            for (int p = 0; p < k; ++p) {
                const int v = number[record.Item(t, p)];
                if (used[v]) {
                    Tell(prompter, "This wheel would put the same number twice into one play");
                    return 2;
                }
                used[v] = true;
            }
        }
    }

    bool outOfMemory = false;
    {
        ProgressScope scope(progress, "Executing Custom Wheel");
        int play[8];
        for (int t = 0; t < tickets && !outOfMemory; ++t) {
            scope.SetPercent(static_cast<int>(static_cast<long>(t) * 100 / tickets));
            for (int p = 0; p < k; ++p) play[p] = number[record.Item(t, p)];
            outOfMemory = addPlay(play, k) == PlayAdded::NoMemory;
        }
    }
    // The progress window is gone before the message shows.
    if (!outOfMemory) return 1;
    Tell(prompter, "Not enough memory to complete the wheel");
    return 2;
}

int ExecuteCustomWheel(const WheelRecord& record, NumberWheel& wheel, Prompter& prompter, Progress& progress) {
    const WheelGame& game = wheel.Game();
    const PlayDateFields date = wheel.State.Date;
    return ExecuteCustomWheel(
        record, CustomWheelGame{game.picks, game.bonus, game.repeat}, wheel.State.Pools,
        [&](const int* play, int length) {
            std::int16_t buffer[WheelColumns];
            for (int i = 0; i < length; ++i) buffer[i] = static_cast<std::int16_t>(play[i]);
            switch (wheel.AddPlay(buffer, date)) {
            case AddPlayResult::Added: return PlayAdded::Added;
            case AddPlayResult::Duplicate: return PlayAdded::Duplicate;
            case AddPlayResult::OutOfMemory: break;
            }
            return PlayAdded::NoMemory;
        },
        prompter, progress);
}

}  // namespace karvelon
