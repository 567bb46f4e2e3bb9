#pragma once
// Random access to the bytes of a recording: a file opened in place, or a
// buffer in memory (tests, tools that build recordings, fuzzing, benchmarks).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace rec {

class ByteStore {
  public:
    virtual ~ByteStore() = default;
    virtual std::uint64_t size() const = 0;
    // Reads exactly dst.size() bytes at `offset`; false when the store ends
    // earlier or the read fails (dst is then unspecified).
    virtual bool read_at(std::uint64_t offset, std::span<std::uint8_t> dst) const = 0;
    // Writes all of `src` at `offset`, extending the store when needed.
    virtual bool write_at(std::uint64_t offset, std::span<const std::uint8_t> src) = 0;
    virtual bool writable() const = 0;
    // Makes the written bytes durable (fsync for a file); true for a buffer.
    virtual bool sync() { return true; }
};

class MemoryStore final : public ByteStore {
  public:
    explicit MemoryStore(std::vector<std::uint8_t> bytes, bool writable = true)
        : bytes_(std::move(bytes)), writable_(writable) {}
    std::uint64_t size() const override { return bytes_.size(); }
    bool read_at(std::uint64_t offset, std::span<std::uint8_t> dst) const override;
    bool write_at(std::uint64_t offset, std::span<const std::uint8_t> src) override;
    bool writable() const override { return writable_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

  private:
    std::vector<std::uint8_t> bytes_;
    bool writable_;
};

// A file opened with open(2); closed by the destructor.
class FileStore final : public ByteStore {
  public:
    // nullptr when the file cannot be opened (errno tells why).
    static std::unique_ptr<FileStore> open(const std::string& path, bool writable);
    ~FileStore() override;
    FileStore(const FileStore&) = delete;
    FileStore& operator=(const FileStore&) = delete;

    std::uint64_t size() const override;
    bool read_at(std::uint64_t offset, std::span<std::uint8_t> dst) const override;
    bool write_at(std::uint64_t offset, std::span<const std::uint8_t> src) override;
    bool writable() const override { return writable_; }
    bool sync() override;

  private:
    FileStore(int fd, bool writable) : fd_(fd), writable_(writable) {}
    int fd_;
    bool writable_;
};

} // namespace rec
