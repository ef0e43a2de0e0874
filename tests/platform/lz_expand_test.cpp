/*
 * Runs the LZ expansion calls on real files and checks names, bytes and error codes. The fixture
 * brackets each test with LZStart and LZDone and gives it a temporary folder, where Compress makes
 * input with the external mscompress program and CopyToTarget sends a source through CopyLZFile
 * into a file that it reads back. Input without the compressed signature goes the same way and has
 * to come out unchanged. WritesOfCopy swaps the output file for a socket, so that the number of
 * writes can be counted as well as the bytes.
 */
#include "platform/lz_expand.h"
#include "support/file_contents.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <random>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

class LzExpandTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::string Path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }

    // A failed assertion here skips the test body, but TearDown still runs, so LZDone is then
    // called after an LZStart that did not succeed.
    void SetUp() override { ASSERT_GT(LZStart(), 0); }
    void TearDown() override { LZDone(); }

    // Compresses content with the COMPRESS-compatible tool into compressedName; a non-zero
    // missing character is stored in the header as the old tool's name-keeping option did.
    std::string Compress(const std::string& content, const std::string& compressedName, char missing)
    {
        const std::string original = Path("original.bin");
        WriteFileBytes(original, content);
        // The tool writes its result beside the input under the same name plus an underscore.
        // Removing the last result first means that a run that produces nothing cannot pass off
        // the previous file as its own.
        QFile::remove(QString::fromStdString(original + "_"));
        EXPECT_EQ(QProcess::execute("mscompress", {QString::fromStdString(original)}), 0);
        std::string compressed = ReadFileBytes(original + "_");
        EXPECT_GE(compressed.size(), 14u);
        // Byte 9 of the 14-byte header holds the kept character. It is set on every call, so the
        // tests decide its value and not the tool.
        compressed[9] = missing;
        WriteFileBytes(Path(compressedName), compressed);
        return Path(compressedName);
    }

    // Copies source to a new target through CopyLZFile; returns the result and the target's bytes.
    std::pair<std::int64_t, std::string> CopyToTarget(const std::string& source)
    {
        const int in = ::open(source.c_str(), O_RDONLY);
        const std::string target = Path("target.out");
        // The target name is reused by each call within a test; O_TRUNC empties it, so a short
        // result cannot be padded out by bytes of an earlier, longer one.
        const int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const std::int64_t result = CopyLZFile(in, out);
        ::close(in);
        ::close(out);
        return {result, ReadFileBytes(target)};
    }
};

// The same size and seed give the same bytes on each run, since mt19937 has a fixed sequence. The
// eight characters include NUL, 0xFF, CR and LF, which would show up text-mode or C-string
// handling.
std::string RandomBytes(std::size_t size, unsigned seed)
{
    std::mt19937 generator(seed);
    std::string bytes(size, '\0');
    // A small alphabet gives the compressor repeats to find.
    for (auto& byte : bytes) byte = static_cast<char>("ABCD\0\xFF\r\n"[generator() % 8]);
    return bytes;
}

TEST_F(LzExpandTest, expanded_name_takes_the_character_the_header_keeps)
{
    struct Case {
        const char* label;
        const char* compressedName;
        char missing;
        const char* expected;
    } cases[] = {
        {"capitals", "APP.EX_", 'E', "APP.EXE"},
        {"lower-case name gets a lower-case letter", "app.ex_", 'E', "app.exe"},
        {"no character kept drops the underscore", "APP.EXE_", '\0', "APP.EXE"},
        {"compressed name without underscore stays", "APP.EXE", 'E', "APP.EXE"},
    };
    for (const auto& c : cases) {
        const std::string path = Compress("payload", c.compressedName, c.missing);
        EXPECT_EQ(GetExpandedName(path), Path(c.expected)) << c.label;
    }
}

// The header decides, not the name: README.TX_ holds plain text and so keeps its underscore. A
// file that does not exist gives no name at all, which differs from a file too short to have a
// header.
TEST_F(LzExpandTest, plain_file_keeps_its_name_and_missing_file_gives_nothing)
{
    WriteFileBytes(Path("README.TX_"), "not compressed");
    WriteFileBytes(Path("SZ"), "SZ");  // shorter than any header
    EXPECT_EQ(GetExpandedName(Path("README.TX_")), Path("README.TX_"));
    EXPECT_EQ(GetExpandedName(Path("SZ")), Path("SZ"));
    EXPECT_EQ(GetExpandedName(Path("ABSENT.EX_")), std::nullopt);
}

TEST_F(LzExpandTest, compressed_files_expand_to_the_original_bytes)
{
    const std::pair<const char*, std::string> contents[] = {
        {"empty", ""},
        {"text", "hello hello hello world\r\n"},
        {"binary with every byte value", [] {
             std::string all;
             for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
             // Doubling the 256 bytes gives 512 with one long repeat, so that matches as well as
             // literal bytes have to be expanded.
             return all + all;
         }()},
        {"larger than the copy buffer", RandomBytes(300'000, 7)},
    };
    for (const auto& [label, content] : contents) {
        const auto [result, expanded] = CopyToTarget(Compress(content, "DATA.BI_", 'N'));
        EXPECT_EQ(result, static_cast<std::int64_t>(content.size())) << label;
        EXPECT_EQ(expanded, content) << label;
    }
}

// The number of write calls a copy makes, seen as the records of a packet socket, which
// keeps each write a record of its own; and the bytes they carry.
std::pair<int, std::string> WritesOfCopy(const std::string& source)
{
    int sockets[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET, 0, sockets) != 0) return {-1, ""};
    std::pair<int, std::string> seen{0, ""};
    // The reader has to run beside the copy: a socket holds only a limited amount, and the writer
    // would block for good once it was full.
    std::thread reader([&] {
        // A packet socket cuts off what does not fit the receive buffer. At 1,048,576 bytes it
        // holds even the whole 1,000,000-byte test content arriving as one record.
        std::string record(1 << 20, '\0');
        for (ssize_t got; (got = ::recv(sockets[1], record.data(), record.size(), 0)) > 0; ++seen.first)
            seen.second.append(record, 0, static_cast<std::size_t>(got));
    });
    const int in = ::open(source.c_str(), O_RDONLY);
    const std::int64_t result = CopyLZFile(in, sockets[0]);
    ::close(in);
    ::shutdown(sockets[0], SHUT_WR);
    // The shutdown above lets recv return 0 after the last record, which ends the loop. Only after
    // the join may this thread read what the reader has gathered.
    reader.join();
    ::close(sockets[0]);
    ::close(sockets[1]);
    // A count of -1 marks a copy whose returned size differs from the bytes received, as it does a
    // socket pair that could not be made; the caller's check for more than 0 writes catches both.
    if (result != static_cast<std::int64_t>(seen.second.size())) seen.first = -1;
    return seen;
}

TEST_F(LzExpandTest, output_is_written_in_blocks_not_byte_by_byte)
{
    const std::string content = RandomBytes(1'000'000, 5);
    WriteFileBytes(Path("PLAIN.DAT"), content);
    for (const std::string& source : {Compress(content, "DATA.BI_", 'N'), Path("PLAIN.DAT")}) {
        const auto [writes, bytes] = WritesOfCopy(source);
        EXPECT_EQ(bytes, content) << source;
        EXPECT_GT(writes, 0) << source;
        // 1,000,000 bytes in blocks of 16,384 make 61 full blocks and a rest, so 62 writes; the
        // limit leaves room for two more.
        EXPECT_LE(writes, 64) << source << ": one write per 16 KB at the most";
    }
}

// Writing to /dev/full fails with "no space left". Five bytes may well stay in a buffer until the
// end of the copy, so the error of that final write must reach the result too.
TEST_F(LzExpandTest, write_failure_in_the_last_block_is_reported)
{
    const int full = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    WriteFileBytes(Path("PLAIN.DAT"), "small");
    for (const std::string& source : {Compress("small", "DATA.BI_", 'N'), Path("PLAIN.DAT")}) {
        const int in = ::open(source.c_str(), O_RDONLY);
        EXPECT_EQ(CopyLZFile(in, full), LZERROR_WRITE) << source;
        ::close(in);
    }
    ::close(full);
}

TEST_F(LzExpandTest, plain_files_are_copied_unchanged)
{
    const std::pair<const char*, std::string> contents[] = {
        {"empty", ""},
        {"shorter than a header", "SZD"},
        {"signature cut short", std::string("SZDD\x88\xF0\x27", 7)},
        {"larger than the copy buffer", RandomBytes(200'000, 3)},
    };
    for (const auto& [label, content] : contents) {
        WriteFileBytes(Path("PLAIN.DAT"), content);
        const auto [result, copied] = CopyToTarget(Path("PLAIN.DAT"));
        EXPECT_EQ(result, static_cast<std::int64_t>(content.size())) << label;
        EXPECT_EQ(copied, content) << label;
    }
}

// Eight bytes are the whole signature, so such a file counts as compressed and must fail, while
// the seven-byte start of it in the test above is copied as plain. A cut at 13 leaves the header
// one byte short, at 14 it leaves a header without data, and at 100 the data stops long before the
// 5000 bytes are complete.
TEST_F(LzExpandTest, damaged_compressed_file_fails_without_reading_past_its_end)
{
    const std::string full = ReadFileBytes(Compress(RandomBytes(5000, 1), "CUT.DA_", 'T'));
    for (const std::size_t keep : {8u, 13u, 14u, 100u}) {
        WriteFileBytes(Path("CUT.DA_"), full.substr(0, keep));
        const auto [result, written] = CopyToTarget(Path("CUT.DA_"));
        EXPECT_LT(result, 0) << "cut at " << keep;
    }
}

TEST_F(LzExpandTest, bad_handles_and_missing_start_are_reported)
{
    WriteFileBytes(Path("PLAIN.DAT"), "abc");
    const int in = ::open(Path("PLAIN.DAT").c_str(), O_RDONLY);
    EXPECT_EQ(CopyLZFile(-1, 1), LZERROR_BADINHANDLE);
    EXPECT_EQ(CopyLZFile(in, -1), LZERROR_BADOUTHANDLE);
    // This descriptor is valid but not open for writing, so the fault appears only when the copy
    // writes, and the result is a write error and not a bad handle.
    const int readOnly = ::open(Path("PLAIN.DAT").c_str(), O_RDONLY);
    EXPECT_EQ(CopyLZFile(in, readOnly), LZERROR_WRITE);
    // Both descriptors of the next copy are good, which leaves the ended session as the only
    // reason for it to fail.
    LZDone();
    const int out = ::open(Path("out").c_str(), O_WRONLY | O_CREAT, 0644);
    EXPECT_EQ(CopyLZFile(in, out), LZERROR_GLOBALLOC);
    for (const int fd : {in, readOnly, out}) ::close(fd);
}

} // namespace
