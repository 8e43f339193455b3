/*
 * Times parsing one stored record and writing it back out, with the file loaded before the timed
 * loops so that disk access is not measured.
 */
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace {

using platform::nrbf::Reader;
using platform::nrbf::Writer;

std::vector<std::uint8_t> NewRecord() {
    // A file that cannot be opened gives an empty vector here, not an error.
    std::ifstream in(NRBF_DATA_DIR "/new.pj", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ReadNewRecord(benchmark::State& state) {
    const auto bytes = NewRecord();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Reader::Read(bytes));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(ReadNewRecord);

void WriteNewRecord(benchmark::State& state) {
    // Kept in a local because each pass writes from the root it holds.
    const auto root = Reader::Read(NewRecord());
    for (auto _ : state) {
        benchmark::DoNotOptimize(Writer::Write(*root.Root()));
    }
}
BENCHMARK(WriteNewRecord);

} // namespace
