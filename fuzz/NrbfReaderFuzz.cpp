#include "platform/nrbf/FormatError.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

#include <cstdint>
#include <cstdlib>
#include <span>

using platform::nrbf::FormatError;
using platform::nrbf::Reader;
using platform::nrbf::Writer;

// Any input is either refused with a FormatError or read into a graph whose written form reads
// back and writes again to the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto root = Reader::Read(std::span<const std::uint8_t>(data, size));
        const auto written = Writer::Write(*root.Root());
        const auto again = Writer::Write(*Reader::Read(written).Root());
        if (again != written) {
            std::abort();
        }
    } catch (const FormatError&) {
    }
    return 0;
}
