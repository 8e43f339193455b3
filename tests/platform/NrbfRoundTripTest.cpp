#include "platform/nrbf/FormatError.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::nrbf::Reader;
using platform::nrbf::Writer;

std::vector<std::uint8_t> Load(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> StreamsIn(const fs::path& folder) {
    std::vector<fs::path> paths;
    if (!fs::exists(folder)) {
        return paths;
    }
    paths.push_back(folder / "new.pj");
    for (const auto& entry : fs::directory_iterator(folder / "probe")) {
        if (entry.path().extension() == ".bin") {
            paths.push_back(entry.path());
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

void ExpectRoundTrip(const fs::path& path) {
    SCOPED_TRACE(path.string());
    const auto bytes = Load(path);
    ASSERT_FALSE(bytes.empty());
    const auto root = Reader::Read(bytes);
    const auto written = Writer::Write(*root);
    ASSERT_EQ(written.size(), bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        ASSERT_EQ(int(written[i]), int(bytes[i])) << "first difference at offset " << i;
    }
}

TEST(NrbfRoundTrip, EveryStreamInTheRepositoryIsWrittenBackByteForByte) {
    const auto paths = StreamsIn(NRBF_DATA_DIR);
    ASSERT_GE(paths.size(), 14u);
    for (const auto& path : paths) {
        ExpectRoundTrip(path);
    }
}

TEST(NrbfRoundTrip, EveryReferenceStreamIsWrittenBackByteForByte) {
    const auto paths = StreamsIn(NRBF_REFERENCE_DIR);
    if (paths.empty()) {
        GTEST_SKIP() << "reference folder not present";
    }
    for (const auto& path : paths) {
        ExpectRoundTrip(path);
    }
}

} // namespace
