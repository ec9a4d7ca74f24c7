/*
 * Checks the text helpers against fixed inputs and outputs: placeholder and number formatting,
 * trimming and splitting, reading files, and masking text from outside. The formatting and file
 * refusal tests walk tables of cases, the others call the helpers directly. File reading answers
 * with a text plus an error string, so the tests look at both. What the file tests create lies in
 * the system's temporary folder and is removed again at their end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <string>
#include <vector>

#include "engine/text/Format.h"

namespace {

TEST(Format, PlaceholdersAndNumberForms) {
    struct Case {
        std::string actual;
        const char* expected;
    };
    // Halves round away from zero: 2.25 with one decimal gives 2.3 and -1234.5 with none gives
    // -1,235, while -0.001 with two decimals becomes 0.00 without a sign. Doubled braces stand for
    // one brace. With a single argument, the index 2, the name x and the unclosed {0 can't be
    // filled and stay as written.
    const Case cases[] = {
        {engine::Format("{0}", 7), "7"},
        {engine::Format("+{0}", -12), "+-12"},
        {engine::Format("{0}", 1.5f), "1.5"},
        {engine::Format("{0}", 2.0f), "2"},
        {engine::Format("{0}", 0.1f), "0.1"},
        {engine::Format("{0}", 1e-7f), "1E-07"},
        {engine::Format("{0}", 0.1 + 0.2), "0.30000000000000004"},
        {engine::Format("{0}", true), "True"},
        {engine::Format("{1} beats {0}", "Shark", std::string("Burger")), "Burger beats Shark"},
        {engine::Format("{0:F1}", 2.25f), "2.3"},
        {engine::Format("{0:F2}", 0.125f), "0.13"},
        {engine::Format("{0:F2}", 3), "3.00"},
        {engine::Format("{0:F0}", 0.4f), "0"},
        {engine::Format("{0:F0}", 9.5), "10"},
        {engine::Format("{0:F2}", -0.001), "0.00"},
        {engine::Format("{0:F1}", -1.25), "-1.3"},
        {engine::Format("{0:F3}", 0.0005f), "0.001"},
        {engine::Format("{0:N0}", 1234567), "1,234,567"},
        {engine::Format("{0:N0}", -1234.5), "-1,235"},
        {engine::Format("{0:N2}", 999.999), "1,000.00"},
        {engine::Format("{0:N0}", 12), "12"},
        {engine::Format("{{0}} is {0}", 5), "{0} is 5"},
        {engine::Format("{0}}}", 5), "5}"},
        {engine::Format("{2} {x} {0", 1), "{2} {x} {0"},
        // a count of decimals no number can have stays as written (a negative one never ended)
        {engine::Format("{0:F-1}", 2.5f), "{0:F-1}"},
        {engine::Format("{0:N-3}", 2), "{0:N-3}"},
        {engine::Format("{0:F100}", 2.5f), "{0:F100}"},
        {engine::Format("{0:F99999999999}", 2.5f), "{0:F99999999999}"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(TextHelpers, CaseTrimSplitAndEnds) {
    EXPECT_EQ(engine::ToUpperFirst("shark"), "Shark");
    EXPECT_EQ(engine::ToUpperFirst("你好"), "你好");
    EXPECT_EQ(engine::ToUpperFirst(""), "");
    EXPECT_EQ(engine::Trim("  a b \t\r\n"), "a b");
    EXPECT_EQ(engine::Trim(" \n "), "");
    // Empty fields survive a split, so the number of parts is the number of separators plus one,
    // and an empty text gives one empty part.
    EXPECT_EQ(engine::Split("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(engine::Split("", ','), (std::vector<std::string>{""}));
    EXPECT_TRUE(engine::StartsWith("Level1", "Level"));
    EXPECT_FALSE(engine::StartsWith("Lev", "Level"));
    EXPECT_TRUE(engine::EndsWith("data.json", ".json"));
    // Both line endings are accepted and blank lines are dropped: five line ends here leave three
    // lines.
    EXPECT_EQ(engine::ReadLines("Ann\r\nBo\n\n\r\nCé\n"), (std::vector<std::string>{"Ann", "Bo", "Cé"}));
}

TEST(TextHelpers, ReadTextFileNamesTheFileOnFailure) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "bb_format_read.txt";
    {
        // The inner scope destroys the stream, which flushes and closes the file before it is read
        // back.
        std::ofstream out(path, std::ios::binary);
        out << "line one\nline two";
    }
    // Starts filled to show that a successful read clears an error left from an earlier call.
    std::string error = "stale";
    EXPECT_EQ(engine::ReadTextFile(path.string(), error), "line one\nline two");
    EXPECT_EQ(error, "");
    std::filesystem::remove(path);

    EXPECT_EQ(engine::ReadTextFile(path.string(), error), "");
    EXPECT_EQ(error, "cannot open " + path.string() + ": No such file or directory");
}

// Only regular files of a sensible size are read: a pipe would hang the start, /dev/zero never ends.
TEST(TextHelpers, ReadTextFileRefusesWhatIsNoSmallRegularFile) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("bb_format_kinds_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string fifo = (dir / "pipe").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string big = (dir / "big.txt").string();
    // The temporary stream is destroyed at the end of this statement, so all 2000 bytes are on
    // file before the cases run.
    std::ofstream(big) << std::string(2000, 'x');

    struct Case {
        std::string path;
        std::string error;
    };
    const Case cases[] = {
        {dir.string(), dir.string() + " is a folder, not a file"},
        {fifo, fifo + " is not a regular file"},
        {"/dev/zero", "/dev/zero is not a regular file"},
        {big, big + " is larger than 1000 bytes"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(engine::ReadTextFile(c.path, error, 1000), "");
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    // The limit is inclusive: 2000 bytes pass a limit of 2000, though the same file was refused at
    // 1000.
    EXPECT_EQ(engine::ReadTextFile(big, error, 2000).size(), 2000u);
    std::filesystem::remove_all(dir);
}

TEST(TextHelpers, PrintableExcerptCutsAndMasksOutsideText) {
    EXPECT_EQ(engine::PrintableExcerpt("plain 文字"), "plain 文字");
    // The escape character, the stray byte, both bytes of the cut-off character and the line end
    // turn into one question mark each. The literal is split because the c would otherwise count
    // as a further hex digit.
    EXPECT_EQ(engine::PrintableExcerpt("a\x1b[2Jb\xff\xe6\x96" "c\n"), "a?[2Jb???c?");
    EXPECT_EQ(engine::PrintableExcerpt("abcdefgh", 5), "abcde...");
    // The limit counts characters, not bytes: two of these characters take six bytes.
    EXPECT_EQ(engine::PrintableExcerpt("文字文字", 2), "文字...");
}

}  // namespace
