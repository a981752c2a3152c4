// The first 4793 primes, read once at start-up from numprimi.fil behind a
// countdown on the loading screen.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "console.h"
#include "one_based_table.h"

namespace numeri {

inline constexpr std::int16_t PrimeCount = 4793;
inline constexpr std::string_view PrimeFileName = "numprimi.fil";
// Each record is a little-endian 32-bit signed integer.
inline constexpr int PrimeRecordBytes = 4;

// PrimeTable[1] = 2 ... PrimeTable[4793] = 46349.
using PrimeTable = OneBasedTable<std::int32_t, PrimeCount>;

// Where numprimi.fil is looked for, in order: the current directory, the
// installed data directory, the data directory relative to the running
// executable (an installed tree that was moved), the executable's directory.
std::vector<std::filesystem::path> standardPrimeFileDirectories();

// Fills table from the first numprimi.fil found in directories. Before each
// read, waitForFile (when given; else a plain wait) is called with the file's
// descriptor; after each record, onRecord (when given) with the count of
// records still to read. A missing, unreadable, short or damaged file throws
// FatalError: no partial table is ever used.
void readPrimeTable(PrimeTable& table, const std::vector<std::filesystem::path>& directories,
                    const std::function<void(int)>& waitForFile = {},
                    const std::function<void(int)>& onRecord = {});

// Shows the loading screen with the title at titleColumn of row 5 and fills
// table with readPrimeTable, counting down the records on the screen.
void loadPrimeTable(Console& console, std::string_view title, int titleColumn, PrimeTable& table,
                    const std::vector<std::filesystem::path>& directories);

}  // namespace numeri
