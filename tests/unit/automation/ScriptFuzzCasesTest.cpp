// Reproducers from fuzzing the script runner: each once crashed it or slipped an out-of-range
// number into the game; each must now end in a script error (exit 2) or run, never a crash.
#include <algorithm>

#include "ScriptRunFixture.h"

namespace automationtest {
namespace {

class ScriptFuzzCasesTest : public ScriptRunFixture {};

// Standard error without the start-up warnings (stage templates not made yet).
std::string ErrorLines(const std::string& err) {
    std::string kept;
    std::size_t start = 0;
    while (start < err.size()) {
        const auto end = std::min(err.find('\n', start), err.size());
        if (err.compare(start, 9, "warning: ") != 0) {
            kept += err.substr(start, end - start + 1);
        }
        start = end + 1;
    }
    return kept;
}

TEST_F(ScriptFuzzCasesTest, HugeAndNonFiniteNumbersAreScriptErrors) {
    const std::string digits(26000, '7');
    const std::pair<std::string, std::string> cases[] = {
        {"event UpdateWeaponCount " + digits, "is out of the int range"},
        {"event UpdateWeaponCount " + digits + ".5", "is not a float"},
        {"wait 1e300", "wait needs a number of seconds from 0 to 1000000"},
        {"wait 3.1e17", "wait needs a number of seconds from 0 to 1000000"},
        {"down 10 10\nhold 1e300", "hold needs a number of seconds from 0 to 1000000"},
        {"clock 1e20", "clock needs +SECONDS or UNIX_SECONDS from 0 to 253402300799"},
        {"clock nan", "clock needs +SECONDS or UNIX_SECONDS"},
        {"clock +inf", "clock +SECONDS needs a number of seconds"},
        {"clock +1e300", "clock +SECONDS needs a number of seconds"},
    };
    for (const auto& [line, message] : cases) {
        const RunResult r = Run(line + "\n");
        EXPECT_EQ(r.status, 2) << line.substr(0, 60);
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err.substr(0, 300);
        EXPECT_LT(ErrorLines(r.err).size(), 400u) << "messages quote a value only in part";
    }
}

// A mutated script's words can be kilobytes of any bytes: an error quotes a short, printable
// excerpt of them, on one line.
TEST_F(ScriptFuzzCasesTest, LongAndBinaryWordsAreQuotedInPart) {
    const std::string word = std::string(300, '\xFF') + std::string(8, '\0') + "\x01\r" + std::string(200, 'x');
    const std::string cases[] = {
        word,
        "tap " + word,
        "print " + word,
        "print text " + word,
        "event " + word,
        "event UpdateWeaponCount " + word,
        "store set Coin " + word + " 1",
        "save " + word + " int x",
    };
    for (const auto& line : cases) {
        const RunResult r = Run(line + "\n");
        EXPECT_EQ(r.status, 2) << line.substr(0, 20);
        const std::string lines = ErrorLines(r.err);
        EXPECT_LT(lines.size(), 400u) << lines.substr(0, 400);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1) << lines.substr(0, 400);
        EXPECT_TRUE(std::none_of(lines.begin(), lines.end() - 1, [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return byte < 0x20 || byte >= 0x80;
        })) << "raw bytes of the word in: " << lines.substr(0, 400);
    }
}

}  // namespace
}  // namespace automationtest
