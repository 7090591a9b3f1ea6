// What the stand-in records of message boxes, debug output, assertions and initialisations.
#include <maxhost/records.h>

#include <assert1.h>
#include <commctrl.h>
#include <custcont.h>

#include <gtest/gtest.h>

namespace {

// The records and the message box listener are shared by the whole host, so they are reset around
// each test. The listener refers to a test's local vector and must not stay installed after it.
class RecordsTest : public ::testing::Test {
protected:
    void SetUp() override { maxhost::ClearRecords(); }
    void TearDown() override {
        maxhost::SetMessageBoxListener(nullptr);
        maxhost::ClearRecords();
    }
};

TEST_F(RecordsTest, MessageBoxesAreAnsweredOkAndRecorded) {
    std::vector<std::string> heard;
    maxhost::SetMessageBoxListener([&](const maxhost::MessageBoxRecord& box) {
        heard.push_back(box.caption + ": " + box.text);
    });
    // An arbitrary value that the test does nothing with but compare, to show that the owner
    // reaches the record unchanged.
    HWND owner = reinterpret_cast<HWND>(0x10);
    EXPECT_EQ(IDOK, MessageBoxA(owner, "No Data to Export.", "No Data", MB_OK));
    // NULL text and caption are recorded as empty strings, which is why the listener's second
    // entry is just a colon and a blank.
    EXPECT_EQ(IDOK, MessageBoxA(NULL, NULL, NULL, MB_ICONWARNING));
    ASSERT_EQ(2u, maxhost::MessageBoxes().size());
    const maxhost::MessageBoxRecord& first = maxhost::MessageBoxes()[0];
    EXPECT_EQ(owner, first.owner);
    EXPECT_EQ("No Data", first.caption);
    EXPECT_EQ("No Data to Export.", first.text);
    EXPECT_EQ(UINT(MB_OK), first.type);
    EXPECT_EQ(UINT(MB_ICONWARNING), maxhost::MessageBoxes()[1].type);
    EXPECT_EQ((std::vector<std::string>{"No Data: No Data to Export.", ": "}), heard);
}

TEST_F(RecordsTest, DebugOutputAssertionsAndCounts) {
    OutputDebugStringA("Exporting bone\n");
    // An empty string still makes an entry of its own.
    OutputDebugStringA("");
    EXPECT_EQ((std::vector<std::string>{"Exporting bone\n", ""}), maxhost::DebugOutput());

    EXPECT_EQ(0, assert1(12, "vantor.cpp"));
    // Both statements share one line so that __LINE__ gives the line DbgAssert records. The failed
    // assertion is noted and the test runs on.
    DbgAssert(1 + 1 == 3); const int assertLine = __LINE__;
    ASSERT_EQ(2u, maxhost::Assertions().size());
    EXPECT_EQ(12, maxhost::Assertions()[0].line);
    EXPECT_EQ("vantor.cpp", maxhost::Assertions()[0].file);
    EXPECT_EQ(assertLine, maxhost::Assertions()[1].line);
    EXPECT_EQ(__FILE__, maxhost::Assertions()[1].file);

    InitCustomControls(NULL);
    InitCommonControls();
    InitCommonControls();
    EXPECT_EQ(1, maxhost::CustomControlsInitCount());
    EXPECT_EQ(2, maxhost::CommonControlsInitCount());
    EXPECT_TRUE(DisableThreadLibraryCalls(NULL));

    // Clearing empties the lists and also sets both initialisation counters back to 0.
    maxhost::ClearRecords();
    EXPECT_TRUE(maxhost::DebugOutput().empty());
    EXPECT_TRUE(maxhost::Assertions().empty());
    EXPECT_EQ(0, maxhost::CustomControlsInitCount());
    EXPECT_EQ(0, maxhost::CommonControlsInitCount());
}

}  // namespace
