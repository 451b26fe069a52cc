// Wheel text in: compile it as stored bytes and as the editor's UTF-8. A wheel that compiles
// must store, read back and write out as text that compiles to the very same record.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "core/wheels/wheel_compiler.h"
#include "core/wheels/wheel_record.h"

namespace {

using namespace karvelon;

[[noreturn]] void Finding(const char* what) {
    std::fprintf(stderr, "fuzz_wheel_compiler: %s\n", what);
    std::abort();
}

void Check(const WheelCompileResult& compiled) {
    if (!compiled.Ok()) return;
    const WheelRecord& record = compiled.record;
    if (!record.Runnable()) Finding("compiled wheel is not runnable");
    const std::vector<unsigned char> bytes = record.Serialize();
    if (bytes.empty()) Finding("compiled wheel cannot be stored");
    if (record.head.BodyLength + WheelData::StoredSize != bytes.size()) Finding("body length does not frame the record");
    WheelRecord read;
    if (!ParseWheelRecord(bytes.data(), bytes.size(), read)) Finding("stored wheel does not read back");
    if (read.Serialize() != bytes) Finding("stored wheel reads back differently");
    const WheelCompileResult again = CompileWheel(WheelSourceText(&read), &read.head);
    if (!again.Ok()) Finding("written text does not compile");
    if (again.record.Serialize() != bytes) Finding("written text compiles to another wheel");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check(CompileWheel(text));
    Check(CompileWheelText(text));
    // An edited wheel starts from a stored head: take one from the first bytes.
    if (size >= WheelData::StoredSize) {
        WheelData stored;
        stored.Deserialize(data);
        Check(CompileWheel(text.substr(WheelData::StoredSize), &stored));
    }
    return 0;
}
