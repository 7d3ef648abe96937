/*
 * Feeds argument lists to the program's command line in-process and checks the calls that should
 * end there: malformed arguments, help and version. One runner captures the exit status and both
 * output streams of each call, and the tests walk tables of argument lists through it. The error
 * and help cases also require the other stream to stay empty, so a message sent to the wrong place
 * fails.
 */
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "command_line.h"

namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// None of these reaches the game: they stop at the command line.
Outcome run(const std::vector<std::string>& args) {
    host::GameEntry entry;
    // Fails the calling test if a command line gets as far as the game. The failure is non-fatal,
    // so the remaining cases still run.
    entry.nativeInit = [](int, int) { ADD_FAILURE() << "the game was started"; };
    std::ostringstream out, err;
    const int status = host::runCommandLine(args, entry, out, err);
    return {status, out.str(), err.str()};
}

// Quotes each argument so that an empty one stays visible in a failure message: demo, --seed and
// an empty string give maternity 'demo' '--seed' ''.
std::string joined(const std::vector<std::string>& args) {
    std::string s = "maternity";
    for (const std::string& a : args) s += " '" + a + "'";
    return s;
}

TEST(CommandLine, MalformedArgumentsAreAnErrorOnStandardErrorWithStatus2) {
    const struct {
        std::vector<std::string> args;
        const char* named;  // what the message points at
    } cases[] = {
        {{"jump"}, "subcommand"},
        // Options without a subcommand are play's.
        {{"--stretch=maybe"}, "maternity play: "},
        {{"--window", "800x-600"}, "maternity play: "},
        {{"--bogus"}, "maternity play: "},
        {{"demo", "--seed", "x"}, "--seed"},
        {{"demo", "--seed", ""}, "--seed"},
        {{"demo", "--seed=18446744073709551616"}, "--seed"},
        {{"demo", "--seed", "-1"}, "--seed"},
        {{"demo", "--seed", "12abc"}, "--seed"},
        {{"demo", "--seed", "0x10"}, "--seed"},
        {{"demo", "--seed"}, "--seed"},
        {{"demo", "--frames", "3"}, "--frames"},
        {{"sim", "--seed", "+3"}, "--seed"},
        {{"sim", "--surface", "0x1024"}, "--surface"},
        {{"sim", "--surface=768"}, "--surface"},
        {{"sim", "--surface", "20000x20000"}, "--surface"},
        {{"sim", "--surface", "768x8193"}, "--surface"},
        {{"sim", "--set", "Completlevel"}, "--set"},
        {{"sim", "--set", "Completlevel=two"}, "--set"},
        {{"sim", "one.sim", "two.sim"}, "two.sim"},
        {{"play", "--window", "800x-600"}, "--window"},
        {{"play", "--renderer", "opengl"}, "--renderer"},
        {{"play", "--stretch=maybe"}, "--stretch"},
    };
    for (const auto& c : cases) {
        const Outcome o = run(c.args);
        EXPECT_EQ(o.status, 2) << joined(c.args);
        // Looks for a substring, so the wording of a message may change as long as it still names
        // the culprit.
        EXPECT_NE(o.err.find(c.named), std::string::npos) << joined(c.args) << "\n" << o.err;
        EXPECT_EQ(o.out, "") << joined(c.args);
    }
}

TEST(CommandLine, HelpGoesToStandardOutputWithStatus0) {
    const struct {
        std::vector<std::string> args;
        const char* mentions;
    } cases[] = {
        {{"--help"}, "demo"},
        {{"--help"}, "monkey"},
        {{"--help"}, "Without a subcommand it plays"},
        {{"-h"}, "play"},
        {{"sim", "--help"}, "--missing-java"},
        {{"play", "--help"}, "--shot-dir"},
        {{"demo", "--help"}, "--seed"},
    };
    for (const auto& c : cases) {
        const Outcome o = run(c.args);
        EXPECT_EQ(o.status, 0) << joined(c.args);
        EXPECT_NE(o.out.find(c.mentions), std::string::npos) << joined(c.args) << "\n" << o.out;
        EXPECT_EQ(o.err, "") << joined(c.args);
    }
}

TEST(CommandLine, VersionIsTheProjectsForTheProgramAndEachSubcommand) {
    // The first list spells out its type because the loop deduces the element type from it; the
    // bare braces after it could not supply one.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--version"}, {"sim", "--version"}}) {
        const Outcome o = run(args);
        EXPECT_EQ(o.status, 0) << joined(args);
        // regex_match must cover the whole output: 1.2.3 and a newline pass, while a prefix, a
        // second line or a missing newline fails.
        EXPECT_TRUE(std::regex_match(o.out, std::regex(R"(\d+\.\d+\.\d+\n)"))) << joined(args) << ": " << o.out;
    }
}

}  // namespace
