// Writes the seed corpus of fuzz_wheel_file: small wheel files made by the program's own
// compiler, and damaged copies of them like those the wheel file tests use.
//   make_wheel_file_seeds <directory>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/wheels/wheel_compiler.h"
#include "core/wheels/wheel_record.h"

namespace {

using namespace karvelon;

std::vector<unsigned char> Stored(const char* text) {
    const WheelCompileResult result = CompileWheel(text);
    if (!result.Ok()) {
        std::fprintf(stderr, "make_wheel_file_seeds: %s\n", result.error.c_str());
        std::exit(1);
    }
    return result.record.Serialize();
}

std::vector<unsigned char> Joined(std::initializer_list<std::vector<unsigned char>> parts) {
    std::vector<unsigned char> bytes;
    for (const auto& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

void Write(const std::string& directory, const char* name, const std::vector<unsigned char>& bytes) {
    std::ofstream out(directory + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_wheel_file_seeds <directory>\n");
        return 2;
    }
    const std::string directory = argv[1];
    const auto small = Stored(
        "BeginDescription\nD\nEndDescription\nName = W\nPicks 3\nPoolSize 4\nGuaranty 2\nRequiredHits 3\nTickets 2\n"
        "BeginItems\nA 1\nB 1\nC 0\nD 0\nEndItems\nBeginTemplate\nABC\nABD\nEndTemplate\n");
    const auto six = Stored(
        "Name = Ten in six\nPicks 6\nPoolSize 10\nGuaranty 3\nRequiredHits 6\nTickets 4\nBeginItems\nA 0\nB 0\n"
        "C 0\nD 0\nE 0\nF 0\nG 0\nH 0\nI 0\nJ 0\nEndItems\nBeginTemplate\nABCDEF\nABCGHI\nADEGHJ\nBCFIJA\n"
        "EndTemplate\n");
    const auto bonus = Stored(
        "Name = Bonus\nPicks 2\nPoolSize 3\nTickets 2\nBeginItems\nA 1\nB 7\nC 8\nEndItems\nBeginTemplate\nAB\nAC\n"
        "EndTemplate\n");
    Write(directory, "one_wheel.whl", small);
    Write(directory, "three_wheels.whl", Joined({small, six, bonus}));
    auto badGroup = Joined({bonus, small});
    badGroup[8 + 1] = 9;  // item B of the first wheel in group 9
    Write(directory, "damaged_group.whl", badGroup);
    auto badIndex = Joined({small, bonus});
    badIndex[8 + 4] = 7;  // first ticket's first place past the pool
    Write(directory, "damaged_template.whl", badIndex);
    auto cut = Joined({small, six});
    cut.resize(cut.size() - 3);
    Write(directory, "cut_in_body.whl", cut);
    auto noNul = Joined({six, small});
    noNul[six.size() - 1] = 'x';  // the first description runs into the next record
    Write(directory, "description_without_nul.whl", noNul);
    Write(directory, "short_head.whl", Joined({small, std::vector<unsigned char>(small.begin(), small.begin() + 5)}));
    return 0;
}
