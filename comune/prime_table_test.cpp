/*
 * Checks the generated numprimi.fil, then loads that file and altered copies of it through
 * loadPrimeTable. The fixture gives each test its own directory, and its load turns a FatalError
 * into its message and success into an empty string, so one comparison settles the outcome before
 * the table and the screen are looked at. The altered copies are spliced from builtFileBytes with
 * record, so the file must be built before the tests run.
 */
#include "prime_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "program_basics.h"
#include "prime_table_fixture.h"

namespace numeri {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedConsole;

constexpr std::string_view FattoriTitle = "SCOMPOSIZIONE IN FATTORI PRIMI DEI NUMERI NATURALI";

std::string builtFileBytes() {
  // A missing file reads as an empty string, which the size check in the first test reports.
  std::ifstream in(fs::path(NUMERI_BIN_DIR) / PrimeFileName, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string record(std::uint32_t value) {
  std::string bytes;
  // The lowest byte goes first whatever the machine's byte order: 46349 is 0xB50D and becomes 0D
  // B5 00 00.
  for (int k = 0; k < 4; ++k) bytes += static_cast<char>(value >> (8 * k));
  return bytes;
}

TEST(PrimeFile, TheGeneratedFileHoldsTheFirstPrimesLeastSignificantByteFirst) {
  const std::string bytes = builtFileBytes();
  ASSERT_EQ(bytes.size(), 19172u);
  EXPECT_EQ(bytes.substr(0, 4), record(2));
  EXPECT_EQ(bytes.substr(4, 4), record(3));
  EXPECT_EQ(bytes.substr(4 * 4791, 4), record(46337));
  EXPECT_EQ(bytes.substr(4 * 4792, 4), record(46349));
}

// Fixture files in a temporary directory of each test.
class PrimeTableLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test name keep apart tests that run at the same time.
    directory_ = fs::temp_directory_path() /
                 ("numeri-primi-" + std::to_string(::getpid()) + "-" + test->name());
    fs::remove_all(directory_);
    fs::create_directories(directory_);
  }
  void TearDown() override { fs::remove_all(directory_); }

  fs::path subdirectory(const std::string& name) {
    fs::create_directories(directory_ / name);
    return directory_ / name;
  }
  static void writeFile(const fs::path& directory, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, before load opens the file, and
    // replaces an earlier file of that name.
    std::ofstream(directory / PrimeFileName, std::ios::binary) << bytes;
  }

  // Loads with the given search path; the error message, empty on success.
  std::string load(const std::vector<fs::path>& directories) {
    try {
      console_.run([&](Console& c) { loadPrimeTable(c, FattoriTitle, 15, table_, directories); });
    } catch (const FatalError& error) {
      return error.what();
    }
    return "";
  }

  fs::path directory_;
  ScriptedConsole console_;
  // Records are stored before they are checked, so a failed load can leave entries here; the tests
  // read them only after an empty message.
  PrimeTable table_;
};

TEST_F(PrimeTableLoad, FillsTheTableBehindTheCountdown) {
  ASSERT_EQ(load(testing::builtPrimeFileDirectories()), "");
  EXPECT_EQ(table_[1], 2);
  EXPECT_EQ(table_[2], 3);
  EXPECT_EQ(table_[4792], 46337);
  EXPECT_EQ(table_[4793], 46349);

  EXPECT_EQ(console_.row(5), std::string(14, ' ') + std::string(FattoriTitle));
  // 0 where 4793 stood, the blanks written after longer counts up to column 54.
  EXPECT_EQ(console_.row(12), std::string(11, ' ') + "Per favore, attendi...   Devo leggere 0    numeri primi!");
  EXPECT_EQ(console_.cursorColumn(), 52);
  EXPECT_EQ(console_.cursorRow(), 12);
  for (int row : {1, 4, 6, 11, 13, 25}) EXPECT_EQ(console_.row(row), "") << row;
}

TEST_F(PrimeTableLoad, AFifoIsReadLikeAFileAsItsDataComes) {
  const fs::path fifo = directory_ / PrimeFileName;
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string bytes = builtFileBytes();
  // In pieces, the first after the loader has opened the FIFO and waits on it.
  std::thread writer([&] {
    // Opening a FIFO for writing blocks until a reader has it open, so this needs a thread of its
    // own while load reads.
    std::ofstream out(fifo, std::ios::binary);
    for (std::size_t at = 0; at < bytes.size(); at += 5000) {
      out << bytes.substr(at, 5000) << std::flush;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });
  const std::string error = load({directory_});
  // Joined before the assertion: a failed ASSERT returns at once, and destroying a thread not yet
  // joined ends the program.
  writer.join();
  ASSERT_EQ(error, "");
  EXPECT_EQ(table_[4793], 46349);
}

TEST_F(PrimeTableLoad, BytesAfterTheLastRecordAreIgnored) {
  writeFile(directory_, builtFileBytes() + record(7) + "coda");
  ASSERT_EQ(load({directory_}), "");
  PrimeTable built;
  testing::loadBuiltPrimeTable(built);
  for (int i = 1; i <= PrimeCount; ++i) ASSERT_EQ(table_[i], built[i]) << i;
  EXPECT_EQ(console_.cursorColumn(), 52);
}

TEST_F(PrimeTableLoad, RefusesAFileThatIsNotTheWholeTable) {
  const std::string good = builtFileBytes();
  std::string bigEndian = good;
  // Each record is reversed by itself, so 2 is read as 0x02000000, which is 33554432.
  for (std::size_t at = 0; at < bigEndian.size(); at += 4)
    std::reverse(bigEndian.begin() + at, bigEndian.begin() + at + 4);
  struct Case {
    const char* name;
    std::string bytes;
    std::string message;  // after the file's path
  };
  // Byte 16 starts the fifth record, 11. Dropping it moves 13 into its place, and the record added
  // at the end restores the length, so that the value is refused and not the size. With one byte
  // missing, the last three bytes make no record and 4792 are counted.
  const Case cases[] = {
      {"empty", "", " è incompleto: contiene solo 0 dei 4793 numeri primi."},
      {"one record short", good.substr(0, 19168), " è incompleto: contiene solo 4792 dei 4793 numeri primi."},
      {"one byte short", good.substr(0, 19171), " è incompleto: contiene solo 4792 dei 4793 numeri primi."},
      {"a composite", good.substr(0, 16) + record(12) + good.substr(20),
       " è danneggiato: il numero primo n. 5 dovrebbe essere 11, non 12."},
      {"a prime missing", good.substr(0, 16) + good.substr(20) + record(46351),
       " è danneggiato: il numero primo n. 5 dovrebbe essere 11, non 13."},
      {"a wrong last prime", good.substr(0, 19168) + record(46351),
       " è danneggiato: il numero primo n. 4793 dovrebbe essere 46349, non 46351."},
      {"zero", record(0) + good.substr(4), " è danneggiato: il numero primo n. 1 dovrebbe essere 2, non 0."},
      {"big-endian", bigEndian, " è danneggiato: il numero primo n. 1 dovrebbe essere 2, non 33554432."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeFile(directory_, c.bytes);
    EXPECT_EQ(load({directory_}), "Il file " + (directory_ / PrimeFileName).string() + c.message);
  }
}

TEST_F(PrimeTableLoad, NamesWhereItLookedForAMissingFile) {
  const auto first = subdirectory("a");
  const auto second = subdirectory("b");
  EXPECT_EQ(load({first, second}), "Non trovo il file numprimi.fil con la tabella dei numeri primi; "
                                   "l'ho cercato in: " + first.string() + ", " + second.string() + ".");
}

TEST_F(PrimeTableLoad, AFileThatCannotBeReadIsNotPassedOver) {
  // A directory opens for reading, so the refusal comes from the check on its type. The whole file
  // in b would be loaded if the search went on.
  fs::create_directories(directory_ / PrimeFileName);
  writeFile(subdirectory("b"), builtFileBytes());
  EXPECT_EQ(load({directory_, directory_ / "b"}),
            "Il file " + (directory_ / PrimeFileName).string() + " non si può leggere.");
}

TEST_F(PrimeTableLoad, TheFirstDirectoryHoldingTheFileWins) {
  const auto empty = subdirectory("vuota");
  const auto damaged = subdirectory("danneggiata");
  const auto good = subdirectory("buona");
  // The first prime becomes 3, so a load that chooses this file fails. The two orders below differ
  // only in which file is met first.
  writeFile(damaged, record(3) + builtFileBytes().substr(4));
  writeFile(good, builtFileBytes());
  EXPECT_EQ(load({empty, good, damaged}), "");
  EXPECT_NE(load({empty, damaged, good}), "");
}

TEST(PrimeFileDirectories, TheCurrentDirectoryFirstAndTheExecutablesLast) {
  const auto directories = standardPrimeFileDirectories();
  // The length varies, as a directory already listed is not added again; front and back need at
  // least one entry.
  ASSERT_GE(directories.size(), 2u);
  EXPECT_EQ(directories.front(), fs::current_path());
  EXPECT_EQ(directories.back(), fs::read_symlink("/proc/self/exe").parent_path());
}

}  // namespace
}  // namespace numeri
