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

}  // namespace
}  // namespace automationtest
