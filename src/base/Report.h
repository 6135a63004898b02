#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelto::base {

// The one way the program tells whoever started it that something went
// wrong without stopping the game (a file it could not write, a picture it
// could not read): one line on standard error, "pelto: " in front.
void report(std::string_view line);

// While one lives, reported lines are kept here instead of printed, so a
// test can check what the program said and a passing run stays quiet.
// Captures nest; the innermost one takes the lines.
class CapturedReports {
public:
    CapturedReports();
    ~CapturedReports();
    CapturedReports(const CapturedReports&) = delete;
    CapturedReports& operator=(const CapturedReports&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    // All lines in one text, each ended by a line break.
    std::string text() const;

private:
    friend void report(std::string_view line);
    std::vector<std::string> lines_;
    CapturedReports* outer_;
};

}  // namespace pelto::base
