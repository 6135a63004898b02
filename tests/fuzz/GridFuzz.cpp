// The grid's rows from arbitrary text: tags, fields, colours, numbers and
// the key search over the rows the text makes.
#include "base/RowText.h"
#include "widgets/GridModel.h"

#include <cstdlib>
#include <string_view>

using namespace pelto::base;
using pelto::widgets::GridModel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string plain = stripTags(text);
    // Stripping may shorten the text or leave its length alone, but must not lengthen it.
    if (plain.size() > text.size()) std::abort();
    std::vector<std::string> fields = splitFields(text);
    // Splitting has to be lossless: joining the fields must give back the input byte for byte.
    if (joinFields(fields) != text) std::abort();
    (void)colorFromText(text);
    (void)isNumber(text);

    GridModel grid;
    for (std::string_view row : splitAt(text, '\n')) {
        grid.AddItem(row, -1, false);
    }
    int count = grid.ListCount();
    // Deliberately steps past the row count: with 3 rows it asks for 0 to 4, so the getters must
    // survive an index out of range.
    for (int i = 0; i <= count + 1; ++i) {
        (void)grid.GetList(i, 0);
        (void)grid.GetList(i, 1);
        (void)grid.GetListALL(i);
    }
    // front() and back() are undefined on an empty vector.
    if (!fields.empty()) {
        int index = grid.GetKeyListIndex(fields.front());
        if (index < -1 || index > count) std::abort();
        (void)grid.GetKeyData(fields.front(), 1);
        // With a single field, key and new value are the same text.
        grid.SetKeyData(fields.front(), 2, fields.back());
    }
    return 0;
}
