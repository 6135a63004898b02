// The number readers on arbitrary text: nothing may overflow, and a fixed
// point value parsed and written out parses to the same value.
#include "base/Fixed.h"
#include "base/Numbers.h"
#include "base/RowText.h"

#include <cstdlib>
#include <string_view>

using pelto::base::Fixed;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    double value = pelto::base::readNumber(text);
    (void)pelto::base::readWholeNumber(text);
    (void)pelto::base::readLeadingWholeNumber(text);
    (void)Fixed::fromDouble(value);
    (void)pelto::base::isNumber(text);
    if (std::optional<Fixed> fixed = Fixed::parse(text)) {
        std::optional<Fixed> again = Fixed::parse(fixed->toString());
        if (!again || *again != *fixed) std::abort();
        (void)fixed->roundToInt();
        (void)(*fixed * *fixed);
        if (*fixed != Fixed(0)) (void)(Fixed(1) / *fixed);
    }
    return 0;
}
