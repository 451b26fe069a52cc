// ASCII delimited text in memory, its first byte choosing the game it is read into (see ImportBench):
// imported into the shown list, every suspicious record kept as the file gave it, then checked.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "import_fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace karvelon;
    if (size == 0) return 0;
    fuzzing::ImportBench bench(data[0]);
    const std::int32_t other = bench.state.ShowingHistory ? bench.state.PlaysCount : bench.state.HistoryCount;
    MemoryStream file(std::vector<unsigned char>(data + 1, data + size));
    ImportAscii(bench.state, bench.ports, file, nullptr);
    fuzzing::CheckImport("fuzz_import_ascii", data[0], bench, other);
    return 0;
}
