/*
 * Prints each reported line to standard error, or stores it in the innermost living capture, which
 * each capture becomes on construction.
 */
#include "base/Report.h"

#include <iostream>

namespace pelto::base {
namespace {

CapturedReports* capture = nullptr;

}  // namespace

void report(std::string_view line) {
    if (capture != nullptr) {
        capture->lines_.emplace_back(line);
        return;
    }
    std::cerr << "pelto: " << line << '\n';
}

CapturedReports::CapturedReports() : outer_(capture) { capture = this; }

// Hands back to the capture found at construction, so they must end in reverse order.
CapturedReports::~CapturedReports() { capture = outer_; }

std::string CapturedReports::text() const {
    std::string all;
    for (const std::string& line : lines_) all.append(line).append("\n");
    return all;
}

}  // namespace pelto::base
