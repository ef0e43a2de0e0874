#include "lz_expand.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mspack.h>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

// libmspack reaches files only through this table; its "file names" are pointers to an
// OpenDescriptor, so that it works on the descriptors the caller opened.
struct OpenDescriptor {
    explicit OpenDescriptor(int descriptor) : fd(descriptor) {}

    int fd;
    std::int64_t written = 0;  // bytes taken for the file, the pending ones included
    std::int64_t limit = -1;   // bytes beyond it are dropped; -1: no limit
    bool writeFailed = false;
    // Bytes taken but not yet written: the expander hands its output over a byte at a time,
    // and the file gets it in blocks.
    std::string pending;
};

constexpr std::size_t kWriteBlock = 64 * 1024;

OpenDescriptor* AsDescriptor(mspack_file* file) { return reinterpret_cast<OpenDescriptor*>(file); }

mspack_file* OpenByDescriptor(mspack_system*, const char* name, int)
{
    return reinterpret_cast<mspack_file*>(const_cast<char*>(name));
}

void KeepOpen(mspack_file*) {}  // the caller closes its descriptors itself

int ReadDescriptor(mspack_file* file, void* buffer, int bytes)
{
    auto* descriptor = AsDescriptor(file);
    int total = 0;
    while (total < bytes) {
        const ssize_t got = ::read(descriptor->fd, static_cast<char*>(buffer) + total,
                                   static_cast<std::size_t>(bytes - total));
        if (got == 0) break;
        if (got < 0) return -1;
        total += static_cast<int>(got);
    }
    return total;
}

// Writes the pending bytes; false, for good, once a write has failed.
bool Flush(OpenDescriptor& descriptor)
{
    std::string_view rest = descriptor.pending;
    while (!rest.empty() && !descriptor.writeFailed) {
        const ssize_t put = ::write(descriptor.fd, rest.data(), rest.size());
        if (put <= 0)
            descriptor.writeFailed = true;
        else
            rest.remove_prefix(static_cast<std::size_t>(put));
    }
    descriptor.pending.clear();
    return !descriptor.writeFailed;
}

int WriteDescriptor(mspack_file* file, void* buffer, int bytes)
{
    auto* descriptor = AsDescriptor(file);
    std::int64_t wanted = bytes;
    if (descriptor->limit >= 0 && descriptor->written + wanted > descriptor->limit)
        wanted = descriptor->limit - descriptor->written;
    descriptor->pending.append(static_cast<const char*>(buffer), static_cast<std::size_t>(wanted));
    descriptor->written += wanted;
    if (descriptor->pending.size() >= kWriteBlock) Flush(*descriptor);
    return descriptor->writeFailed ? -1 : bytes;
}

int SeekDescriptor(mspack_file* file, off_t offset, int mode)
{
    const int whence = mode == MSPACK_SYS_SEEK_START ? SEEK_SET
                     : mode == MSPACK_SYS_SEEK_CUR   ? SEEK_CUR
                                                     : SEEK_END;
    return ::lseek(AsDescriptor(file)->fd, offset, whence) < 0 ? -1 : 0;
}

off_t TellDescriptor(mspack_file* file) { return ::lseek(AsDescriptor(file)->fd, 0, SEEK_CUR); }

void IgnoreMessage(mspack_file*, const char*, ...) {}
void* Allocate(mspack_system*, size_t bytes) { return std::malloc(bytes); }
void Release(void* pointer) { std::free(pointer); }
void CopyBytes(void* source, void* target, size_t bytes) { std::memcpy(target, source, bytes); }

mspack_system descriptorSystem = {OpenByDescriptor, KeepOpen,      ReadDescriptor, WriteDescriptor,
                                  SeekDescriptor,   TellDescriptor, IgnoreMessage, Allocate,
                                  Release,          CopyBytes,      nullptr};

struct DecompressorDeleter {
    void operator()(msszdd_decompressor* decompressor) const
    {
        mspack_destroy_szdd_decompressor(decompressor);
    }
};
using Decompressor = std::unique_ptr<msszdd_decompressor, DecompressorDeleter>;

Decompressor CreateDecompressor()
{
    int selfTest = 0;
    MSPACK_SYS_SELFTEST(selfTest);
    if (selfTest != MSPACK_ERR_OK) return nullptr;
    return Decompressor(mspack_create_szdd_decompressor(&descriptorSystem));
}

Decompressor& Started()
{
    static Decompressor decompressor;
    return decompressor;
}

const char* AsName(OpenDescriptor& descriptor) { return reinterpret_cast<const char*>(&descriptor); }

std::int64_t CopyUnchanged(OpenDescriptor& source, OpenDescriptor& target)
{
    char buffer[kWriteBlock];
    for (;;) {
        const int got = ReadDescriptor(reinterpret_cast<mspack_file*>(&source), buffer, sizeof buffer);
        if (got < 0) return LZERROR_READ;
        if (got == 0) return Flush(target) ? target.written : LZERROR_WRITE;
        if (WriteDescriptor(reinterpret_cast<mspack_file*>(&target), buffer, got) != got)
            return LZERROR_WRITE;
    }
}

// The header's length is the expanded size: the expander stops quietly at the end of a
// shortened file, and the old compressor left a stray byte behind an empty one.
std::int64_t ResultOfExpansion(int error, OpenDescriptor& target, off_t expectedLength)
{
    if (!Flush(target) || error == MSPACK_ERR_WRITE) return LZERROR_WRITE;
    if (error != MSPACK_ERR_OK || target.written != expectedLength) return LZERROR_READ;
    return target.written;
}

// The two signatures of compressed files: the usual one and the variant of one BASIC
// system's disks. Anything else is a plain file.
bool StartsCompressed(int fd)
{
    static constexpr unsigned char usual[8] = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33};
    static constexpr unsigned char variant[8] = {'S', 'Z', ' ', 0x88, 0xF0, 0x27, 0x33, 0xD1};
    unsigned char start[8] = {};
    const bool complete = ::pread(fd, start, sizeof start, 0) == sizeof start;
    return complete && (std::memcmp(start, usual, 8) == 0 || std::memcmp(start, variant, 8) == 0);
}

std::string NameWithMissingChar(std::string_view path, char missing)
{
    std::string name(path);
    const auto slash = name.rfind('/');
    const bool endsCompressed = !name.empty() && name.back() == '_' &&
                                (slash == std::string::npos || slash + 1 < name.size() - 1);
    if (!endsCompressed) return name;
    name.pop_back();
    if (missing == '\0') return name;
    const bool lowerName = !name.empty() && std::islower(static_cast<unsigned char>(name.back()));
    name += lowerName ? static_cast<char>(std::tolower(static_cast<unsigned char>(missing))) : missing;
    return name;
}

} // namespace

int LZStart()
{
    if (!Started()) Started() = CreateDecompressor();
    return Started() ? 1 : LZERROR_GLOBALLOC;
}

void LZDone() { Started().reset(); }

std::optional<std::string> GetExpandedName(std::string_view sourcePath)
{
    const int fd = ::open(std::string(sourcePath).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    OpenDescriptor source{fd};
    std::optional<std::string> name;
    if (!StartsCompressed(fd)) {
        name = std::string(sourcePath);
    } else if (Decompressor decompressor = CreateDecompressor()) {
        if (msszddd_header* header = decompressor->open(decompressor.get(), AsName(source))) {
            name = NameWithMissingChar(sourcePath, header->missing_char);
            decompressor->close(decompressor.get(), header);
        }
    }
    ::close(fd);
    return name;
}

std::int64_t CopyLZFile(int sourceHandle, int targetHandle)
{
    if (!Started()) return LZERROR_GLOBALLOC;
    if (sourceHandle < 0 || ::lseek(sourceHandle, 0, SEEK_SET) < 0) return LZERROR_BADINHANDLE;
    if (targetHandle < 0 || ::fcntl(targetHandle, F_GETFL) < 0) return LZERROR_BADOUTHANDLE;
    OpenDescriptor source{sourceHandle};
    OpenDescriptor target{targetHandle};
    target.pending.reserve(kWriteBlock);
    if (!StartsCompressed(sourceHandle)) return CopyUnchanged(source, target);
    msszdd_decompressor* decompressor = Started().get();
    msszddd_header* header = decompressor->open(decompressor, AsName(source));
    if (!header) return LZERROR_READ;
    const off_t expectedLength = header->length;
    target.limit = expectedLength;
    const int error = decompressor->extract(decompressor, header, AsName(target));
    decompressor->close(decompressor, header);
    return ResultOfExpansion(error, target, expectedLength);
}
