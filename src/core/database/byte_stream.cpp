#include "core/database/byte_stream.h"

#include <algorithm>
#include <cstring>

namespace karvelon {

FileStream::~FileStream() { Close(); }

bool FileStream::Open(const std::string& path, const char* mode) {
    Close();
    file_ = std::fopen(path.c_str(), mode);
    return file_ != nullptr;
}

void FileStream::Close() {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
}

bool FileStream::CloseChecked() {
    if (!file_) return false;
    bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    return closed;
}

bool FileStream::Seek(std::int64_t offset) {
    return file_ && offset >= 0 && std::fseek(file_, static_cast<long>(offset), SEEK_SET) == 0;
}

bool FileStream::SeekEnd() { return file_ && std::fseek(file_, 0, SEEK_END) == 0; }

std::int64_t FileStream::Tell() { return file_ ? std::ftell(file_) : -1; }

std::size_t FileStream::Read(void* buffer, std::size_t size) {
    return file_ ? std::fread(buffer, 1, size, file_) : 0;
}

std::size_t FileStream::Write(const void* buffer, std::size_t size) {
    return file_ ? std::fwrite(buffer, 1, size, file_) : 0;
}

bool FileStream::Flush() { return file_ && std::fflush(file_) == 0; }

std::int64_t FileStream::Size() {
    if (!file_) return -1;
    long here = std::ftell(file_);
    if (here < 0 || std::fseek(file_, 0, SEEK_END) != 0) return -1;
    long end = std::ftell(file_);
    if (std::fseek(file_, here, SEEK_SET) != 0) return -1;
    return end;
}

bool MemoryStream::Seek(std::int64_t offset) {
    if (offset < 0) return false;
    pos_ = static_cast<std::size_t>(offset);
    return true;
}

bool MemoryStream::SeekEnd() {
    pos_ = bytes_.size();
    return true;
}

std::size_t MemoryStream::Read(void* buffer, std::size_t size) {
    if (pos_ >= bytes_.size()) return 0;
    std::size_t n = std::min(size, bytes_.size() - pos_);
    std::memcpy(buffer, bytes_.data() + pos_, n);
    pos_ += n;
    return n;
}

std::size_t MemoryStream::Write(const void* buffer, std::size_t size) {
    std::size_t room = pos_ >= writeLimit_ ? 0 : writeLimit_ - pos_;
    std::size_t n = std::min(size, room);
    if (n == 0) return 0;
    if (pos_ + n > bytes_.size()) bytes_.resize(pos_ + n);
    std::memcpy(bytes_.data() + pos_, buffer, n);
    pos_ += n;
    bytesWritten_ += n;
    return n;
}

}  // namespace karvelon
