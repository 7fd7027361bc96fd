// The browser build's own snprintf and strtod, held against the C library's.

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

// Declared by hand with C linkage, where the linker compares names only, so these signatures must
// be kept equal to the definitions.
extern "C" int mathquiz_snprintf(char* out, std::size_t size, const char* format, ...);
extern "C" double mathquiz_strtod(const char* text, char** end);

namespace {

// The arguments are evaluated twice, once for each library, so they must have no side effects.
// Output over 63 characters would be compared only by its beginning and its full length.
#define EXPECT_FORMATS_AS_LIBC(format, ...)                                                \
    do {                                                                                   \
        char ours[64];                                                                     \
        char theirs[64];                                                                   \
        const int ourLength = mathquiz_snprintf(ours, sizeof ours, format, __VA_ARGS__);   \
        const int theirLength = std::snprintf(theirs, sizeof theirs, format, __VA_ARGS__); \
        EXPECT_EQ(std::string(ours), std::string(theirs)) << format;                       \
        EXPECT_EQ(ourLength, theirLength) << format;                                       \
    } while (false)

TEST(LeanLibcTest, WritesTextAndWholeNumbersAsTheCLibraryDoes) {
    // What the JSON library and the stores write, and the usual flags around them.
    EXPECT_FORMATS_AS_LIBC("\\u%04x", 0x1f);
    EXPECT_FORMATS_AS_LIBC("%.2X", 0xab);
    EXPECT_FORMATS_AS_LIBC("<U+%.4X>", 0x7);
    EXPECT_FORMATS_AS_LIBC("%016llx", 0x1234abcdULL);
    EXPECT_FORMATS_AS_LIBC("[%d|%i|%5d|%-5d|%05d|%+d|% d]", -42, 0, 7, 7, -7, 3, 3);
    // Precision 0 writes nothing at all for the value 0, while %#o turns 8 into 010.
    EXPECT_FORMATS_AS_LIBC("[%u|%o|%#o|%#x|%#X|%.0d|%.3d]", 4294967295u, 8u, 8u, 255u, 255u, 0, 5);
    // The short sizes cut their argument down: 300 as %hhd gives 44 and 70000 as %hu gives 4464.
    // The lowest long long is written as a subtraction because its digits alone do not fit the
    // type.
    EXPECT_FORMATS_AS_LIBC("[%lld|%llu|%ld|%hhd|%hu|%zu]", -9223372036854775807LL - 1,
                           18446744073709551615ULL, -5L, 300, 70000, std::size_t{12});
    EXPECT_FORMATS_AS_LIBC("[%s|%.3s|%6s|%-6s|%c|%3c|%%]", "text", "abcdef", "ab", "ab", 'x', 'y');
    // Each star takes an int from the arguments ahead of the value, so 4, 1 writes 1 in a field
    // four wide.
    EXPECT_FORMATS_AS_LIBC("[%*d|%-*d|%.*d]", 4, 1, 4, 2, 3, 9);
}

TEST(LeanLibcTest, CutsShortLikeTheCLibrary) {
    char ours[5] = "....";
    // The return value is the length the whole text needs, 7 for abc-123, though only four
    // characters and the terminator fit. With size 0 nothing is written, so a null buffer will do.
    EXPECT_EQ(mathquiz_snprintf(ours, sizeof ours, "%s-%d", "abc", 123), 7);
    EXPECT_STREQ(ours, "abc-");
    EXPECT_EQ(mathquiz_snprintf(nullptr, 0, "%05d", 1), 5);
}

TEST(LeanLibcTest, ReadsDecimalNumbersAndStopsWhereTheCLibraryStops) {
    // An exponent without digits is not part of the number: 1e and 1e+ both stop after the 1.
    const char* const cases[] = {"0",     "-0.0",   "12.5",   " \t3e2x", "1.23e1", "2500E-2",
                                 "7.",    ".5",     "1e",     "1e+",     "1e-2z",  "-.25e+1",
                                 "1e400", "-1e400", "1e-400", "abc",     "-",      ""};
    for (const char* text : cases) {
        char* ourEnd = nullptr;
        char* theirEnd = nullptr;
        // A successful strtod leaves errno alone, so it is cleared before each call, and ours is
        // saved before the second clearing.
        errno = 0;
        const double ours = mathquiz_strtod(text, &ourEnd);
        const int ourErrno = errno;
        errno = 0;
        const double theirs = std::strtod(text, &theirEnd);
        EXPECT_EQ(ours, theirs) << '"' << text << '"';
        EXPECT_EQ(std::signbit(ours), std::signbit(theirs)) << '"' << text << '"';
        EXPECT_EQ(ourEnd - text, theirEnd - text) << '"' << text << '"';
        EXPECT_EQ(ourErrno, errno) << '"' << text << '"';
    }
}

}  // namespace
