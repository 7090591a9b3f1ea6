// The binary-field readers and writers: exact bytes, round trips and reads past the end.
#include "binary_fields.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// Checks the binary-field functions against literal byte lists in both byte orders. Writer cases
// run on a fresh temporary stream through WrittenBy, while the reader tests use the fixture's own
// stream, which is filled and rewound first. Each read goes on where the last one stopped, so the
// expectations must stay in the order of the bytes.
typedef std::vector<unsigned char> Bytes;

// The bytes that write puts into a fresh stream.
Bytes WrittenBy(const std::function<void(FILE*)>& write)
{
    // If no stream can be made, the result is empty, just as for a writer that puts nothing.
    FILE* stream = tmpfile();
    if (!stream)
        return {};
    write(stream);
    // A stream open for update must be repositioned between writing and reading.
    rewind(stream);
    Bytes bytes;
    // c is an int so that EOF stays distinct from the byte 0xFF, which the -2 case does write.
    for (int c; (c = fgetc(stream)) != EOF;)
        bytes.push_back((unsigned char)c);
    fclose(stream);
    return bytes;
}

class BinaryFieldsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        stream = tmpfile();
        ASSERT_NE(nullptr, stream);
    }
    void TearDown() override
    {
        // TearDown runs even when the assertion in SetUp has failed, so stream may still be null
        // here.
        if (stream)
            fclose(stream);
    }

    void Fill(const Bytes& bytes)
    {
        fwrite(bytes.data(), 1, bytes.size(), stream);
        rewind(stream);
    }

    FILE* stream = nullptr;
};

TEST(BinaryFields, WritersPutBytesInTheirOrder)
{
    struct Case {
        const char* name;
        std::function<void(FILE*)> write;
        Bytes bytes;
    };
    // -2 is 0xFFFFFFFE in two's complement, so FE comes first in little-endian order. -2.5f is
    // -1.25 * 2, whose bits are 0xC0200000.
    const Case cases[] = {
        {"WriteU16LE", [](FILE* f) { WriteU16LE(0x1234, f); }, {0x34, 0x12}},
        {"WriteU16BE", [](FILE* f) { WriteU16BE(0x1234, f); }, {0x12, 0x34}},
        {"WriteI32LE", [](FILE* f) { WriteI32LE(0x01020304, f); }, {4, 3, 2, 1}},
        {"WriteI32BE", [](FILE* f) { WriteI32BE(0x01020304, f); }, {1, 2, 3, 4}},
        {"WriteI32LE -2", [](FILE* f) { WriteI32LE(-2, f); }, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"WriteF32LE", [](FILE* f) { WriteF32LE(1.0f, f); }, {0x00, 0x00, 0x80, 0x3F}},
        {"WriteF32BE", [](FILE* f) { WriteF32BE(-2.5f, f); }, {0xC0, 0x20, 0x00, 0x00}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.bytes, WrittenBy(c.write)) << c.name;
}

TEST_F(BinaryFieldsTest, ReadersGiveTheValuesBack)
{
    Fill({4, 3, 2, 1, 1, 2, 3, 4, 0x34, 0x12, 0x12, 0x34,  //
          0x00, 0x00, 0x80, 0x3F, 0xC0, 0x20, 0, 0});
    EXPECT_EQ(0x01020304, ReadI32LE(stream));
    EXPECT_EQ(0x01020304, ReadI32BE(stream));
    EXPECT_EQ(0x1234, ReadU16LE(stream));
    EXPECT_EQ(0x1234, ReadU16BE(stream));
    EXPECT_EQ(1.0f, ReadF32LE(stream));
    EXPECT_EQ(-2.5f, ReadF32BE(stream));
}

TEST_F(BinaryFieldsTest, NegativeValuesRoundTrip)
{
    WriteI32LE(-123456789, stream);
    WriteI32BE(-1, stream);
    WriteF32LE(-0.1f, stream);
    WriteF32BE(3.4e38f, stream);
    WriteU16LE(0xFFFE, stream);
    rewind(stream);
    EXPECT_EQ(-123456789, ReadI32LE(stream));
    EXPECT_EQ(-1, ReadI32BE(stream));
    // Exact comparison holds for -0.1f because the four bytes of the float are stored, not a
    // decimal text.
    EXPECT_EQ(-0.1f, ReadF32LE(stream));
    EXPECT_EQ(3.4e38f, ReadF32BE(stream));
    EXPECT_EQ(0xFFFE, ReadU16LE(stream));
}

// A byte that the stream cannot deliver enters the value as 0xFF.
TEST_F(BinaryFieldsTest, ReadingPastTheEndGivesFFBytes)
{
    Fill({0x12});
    // The low byte 0x12 is there and the high one is missing: 0xFF12. In big-endian order 0x12 is
    // the high byte, which gives 0x12FF.
    EXPECT_EQ(0xFF12, ReadU16LE(stream));
    rewind(stream);
    EXPECT_EQ(0x12FF, ReadU16BE(stream));
    rewind(stream);
    EXPECT_EQ(int(0x12FFFFFF), ReadI32BE(stream));
    // There is no rewind before this read: all four bytes are missing, and 0xFFFFFFFF is -1.
    EXPECT_EQ(-1, ReadI32LE(stream));
}

TEST(BinaryFields, WriteFixedString)
{
    struct Case {
        const char* text;
        int width;
        Bytes bytes;
    };
    // The width includes a closing zero, so at most width - 1 characters are kept: "abcdef" in 4
    // gives abc and a zero. Shorter texts are padded with zeros, and a width of 0 or less writes
    // nothing.
    const Case cases[] = {
        {"ab", 5, {'a', 'b', 0, 0, 0}},
        {"abcdef", 4, {'a', 'b', 'c', 0}},
        {"abc", 4, {'a', 'b', 'c', 0}},
        {"ab", 3, {'a', 'b', 0}},
        {"", 2, {0, 0}},
        {"abc", 1, {0}},
        {"abc", 0, {}},
        {"abc", -3, {}},
    };
    for (const Case& c : cases) {
        Bytes written = WrittenBy([&c](FILE* f) { WriteFixedString(c.text, c.width, f); });
        EXPECT_EQ(c.bytes, written) << '"' << c.text << "\" width " << c.width;
    }
}

}  // namespace
