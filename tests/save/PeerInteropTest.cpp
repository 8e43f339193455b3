/*
 * Sets our save code against the platform's serializer in both directions: what one side writes,
 * the other dumps, rewrites or loads, and the results must agree as bytes or as PeerText lines.
 * The peer works on files, so each test passes records through a temporary directory held by the
 * fixture. The fixture also skips a test when the peer cannot run.
 */
#include "Peer.h"
#include "PeerText.h"
#include "SaveFixtures.h"
#include "TempDir.h"

#include "model/save/SaveFile.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace Assets::Scriptts::Models;
using namespace SaveFixtures;

namespace {

class PeerInterop : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so the bodies call the peer without
        // asking again.
        if (!Peer::Available()) {
            GTEST_SKIP() << "mcs and mono are not installed; the platform's serializer cannot run";
        }
    }

    std::string File(const std::string& name) const { return (dir_ / name).string(); }

    TempDir dir_;
};

struct Sample {
    std::string name;
    Player player;
};

std::vector<Sample> Samples() {
    std::vector<Sample> samples{{"new", NewPlayer()}, {"played", PlayedPlayer()}};
    // With the two fixed records this makes eight samples; the seed in the name tells which random
    // record failed.
    for (unsigned seed = 1; seed <= 6; ++seed) {
        samples.push_back({"random " + std::to_string(seed), RandomPlayer(seed)});
    }
    return samples;
}

TEST_F(PeerInterop, PlatformWritesTheReferenceNewRecordAndOurPlayedRecord) {
    Peer::Check({"new", File("new.pj")});
    EXPECT_EQ(ReadBytes(File("new.pj")), ReadBytes(DataFile("new.pj")));
    Peer::Check({"played", File("played.pj")});
    EXPECT_EQ(ReadBytes(File("played.pj")), SaveFile::Write(PlayedPlayer(), ReferenceLibrary()));
}

TEST_F(PeerInterop, WeReadEveryFieldThePlatformWritesAndSaveItBackUnchanged) {
    for (const char* record : {"new", "played"}) {
        SCOPED_TRACE(record);
        const std::string path = File(std::string(record) + ".pj");
        Peer::Check({record, path});
        const auto bytes = ReadBytes(path);
        const SavedPlayer saved = SaveFile::Read(bytes);
        // The text compares values only. The byte comparison after it also covers what PeerText
        // leaves out, such as a map's HashSize.
        EXPECT_EQ(PeerText(*saved.player), Peer::Check({"dump", path}));
        EXPECT_EQ(SaveFile::Write(*saved.player, saved.library), bytes);
    }
}

TEST_F(PeerInterop, PlatformReadsEveryFieldWeWrite) {
    for (const Sample& sample : Samples()) {
        SCOPED_TRACE(sample.name);
        WriteBytes(File("ours.pj"), SaveFile::Write(sample.player));
        EXPECT_EQ(Peer::Check({"dump", File("ours.pj")}), PeerText(sample.player));
    }
}

TEST_F(PeerInterop, PlatformRewritesOurFilesByteForByte) {
    for (const Sample& sample : Samples()) {
        SCOPED_TRACE(sample.name);
        const auto ours = SaveFile::Write(sample.player, ReferenceLibrary());
        WriteBytes(File("ours.pj"), ours);
        Peer::Check({"resave", File("ours.pj"), File("theirs.pj")});
        EXPECT_EQ(ReadBytes(File("theirs.pj")), ours);
    }
}

TEST_F(PeerInterop, RecordsThePlatformBuildsFromOurTextReadBackEqual) {
    for (unsigned seed = 11; seed <= 14; ++seed) {
        SCOPED_TRACE(seed);
        const Player player = RandomPlayer(seed);
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the peer opens it.
        std::ofstream(File("record.txt"), std::ios::binary) << PeerText(player);
        Peer::Check({"load", File("record.txt"), File("theirs.pj")});
        EXPECT_EQ(PeerText(*SaveFile::Read(ReadBytes(File("theirs.pj"))).player), PeerText(player));
    }
}

TEST_F(PeerInterop, NullAndPaddedShapesTravelBothWaysFieldForField) {
    for (const std::string& shape : ShapeNames()) {
        SCOPED_TRACE(shape);
        const Player ours = ShapedPlayer(shape);
        const std::string theirs = File(shape + ".pj");
        Peer::Check({"shape", shape, theirs});
        const auto bytes = ReadBytes(theirs);
        const SavedPlayer saved = SaveFile::Read(bytes);
        EXPECT_EQ(PeerText(*saved.player), Peer::Check({"dump", theirs}));
        // Both sides build the shape from its name alone, so this also checks that the peer's idea
        // of the shape equals ours.
        EXPECT_EQ(*saved.player, ours);
        EXPECT_EQ(SaveFile::Write(*saved.player, saved.library), bytes);

        WriteBytes(File("ours.pj"), SaveFile::Write(ours));
        EXPECT_EQ(Peer::Check({"dump", File("ours.pj")}), PeerText(ours));
        // Third route for the same shape: our text, turned into a record by the peer, then read
        // back by us.
        std::ofstream(File("record.txt"), std::ios::binary) << PeerText(ours);
        Peer::Check({"load", File("record.txt"), File("loaded.pj")});
        EXPECT_EQ(PeerText(*SaveFile::Read(ReadBytes(File("loaded.pj"))).player), PeerText(ours));
    }
}

TEST_F(PeerInterop, BothReadARecordWithBytesAfterItsEnd) {
    auto bytes = SaveFile::Write(PlayedPlayer());
    bytes.push_back(0);
    WriteBytes(File("padded.pj"), bytes);
    EXPECT_EQ(Peer::Check({"dump", File("padded.pj")}), PeerText(PlayedPlayer()));
    EXPECT_EQ(*SaveFile::Read(bytes).player, PlayedPlayer());
}

TEST_F(PeerInterop, PlatformRefusesWhatIsNotAPlayerRecord) {
    // Run is used because Check would fail the test on the very exit status expected here.
    EXPECT_NE(Peer::Run({"dump", DataFile("dict-1.bin").string()}).status, 0);
}

} // namespace
