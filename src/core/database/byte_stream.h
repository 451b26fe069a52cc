#pragma once
// A seekable byte stream: the open database file, or memory in tests. Every operation reports
// whether it succeeded; callers check each one.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace karvelon {

class ByteStream {
public:
    virtual ~ByteStream() = default;
    [[nodiscard]] virtual bool Seek(std::int64_t offset) = 0;
    [[nodiscard]] virtual bool SeekEnd() = 0;
    virtual std::int64_t Tell() = 0;  // -1 on failure
    // Returns the number of bytes read or written.
    [[nodiscard]] virtual std::size_t Read(void* buffer, std::size_t size) = 0;
    [[nodiscard]] virtual std::size_t Write(const void* buffer, std::size_t size) = 0;
    [[nodiscard]] virtual bool Flush() = 0;
    virtual std::int64_t Size() = 0;  // -1 on failure
};

// A file opened with a stdio mode ("rb+", "rb", "wb+", ...).
class FileStream final : public ByteStream {
public:
    FileStream() = default;
    ~FileStream() override;
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    [[nodiscard]] bool Open(const std::string& path, const char* mode);
    void Close();
    bool IsOpen() const { return file_ != nullptr; }
    // Exchanges the open files of two streams, so a new file can take the place of the open
    // database and give it back when what was to be done with it fails.
    void Swap(FileStream& other) noexcept { std::swap(file_, other.file_); }

    [[nodiscard]] bool Seek(std::int64_t offset) override;
    [[nodiscard]] bool SeekEnd() override;
    std::int64_t Tell() override;
    [[nodiscard]] std::size_t Read(void* buffer, std::size_t size) override;
    [[nodiscard]] std::size_t Write(const void* buffer, std::size_t size) override;
    [[nodiscard]] bool Flush() override;
    std::int64_t Size() override;

private:
    std::FILE* file_ = nullptr;
};

// Bytes in memory. A write limit makes writes fail past a size, as a full disk would.
class MemoryStream final : public ByteStream {
public:
    MemoryStream() = default;
    explicit MemoryStream(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {}

    const std::vector<unsigned char>& Bytes() const { return bytes_; }
    std::vector<unsigned char>& Bytes() { return bytes_; }
    void SetWriteLimit(std::size_t limit) { writeLimit_ = limit; }
    // Counts every byte written, to show that a save wrote nothing.
    std::size_t BytesWritten() const { return bytesWritten_; }

    [[nodiscard]] bool Seek(std::int64_t offset) override;
    [[nodiscard]] bool SeekEnd() override;
    std::int64_t Tell() override { return static_cast<std::int64_t>(pos_); }
    [[nodiscard]] std::size_t Read(void* buffer, std::size_t size) override;
    [[nodiscard]] std::size_t Write(const void* buffer, std::size_t size) override;
    [[nodiscard]] bool Flush() override { return true; }
    std::int64_t Size() override { return static_cast<std::int64_t>(bytes_.size()); }

private:
    std::vector<unsigned char> bytes_;
    std::size_t pos_ = 0;
    std::size_t writeLimit_ = SIZE_MAX;
    std::size_t bytesWritten_ = 0;
};

}  // namespace karvelon
