// The soak user itself: it must notice what the soak is there to catch.
#include "soak_user.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ask_ancora.h"
#include "text_io.h"

namespace numeri {
namespace {

Typed digit(std::mt19937& random) { return numberIn(random, 0, 9); }
// The third field is endsInput: after a valid digit the soak user accepts only the repeat prompt
// as the next wait.
constexpr PromptAnswer Prompts[] = {{"Numero? ", digit, true}};
const SoakPlan Plan{Prompts};

struct Sound {
  void run(Console& c) {
    do {
      c.clearScreen();
      c.writeText("Numero? ");
      readNumber(c);
    } while (!askAncora(c, AnswerBeside));
  }
};

// Keeps a block for every pass.
struct Leaky {
  std::vector<std::unique_ptr<int>> kept;
  void run(Console& c) {
    do {
      c.clearScreen();
      c.writeText("Numero? ");
      kept.push_back(std::make_unique<int>(*readNumber(c)));
    } while (!askAncora(c, AnswerBeside));
  }
};

// Wants one more answer than its prompt promised.
struct Wandering {
  void run(Console& c) {
    do {
      c.clearScreen();
      c.writeText("Numero? ");
      readNumber(c);
      // This second wait comes where endsInput promised the repeat prompt, which is the fault
      // under test.
      c.writeText("Altro? ");
      readNumber(c);
    } while (!askAncora(c, AnswerBeside));
  }
};

TEST(SoakUser, ASoundProgramPassesEveryCheck) {
  const SoakReport report = soak<Sound>(Plan, 50, 1);
  EXPECT_EQ(report.fault, "");
  EXPECT_EQ(report.passes, 50);
  EXPECT_TRUE(report.endedByItself);
  EXPECT_EQ(report.allocationsWhileRunning, 0u);
  EXPECT_EQ(report.liveBytesLast, report.liveBytesFirst);
}

TEST(SoakUser, SeesAllocationsAndGrowthOfTheRunningProgram) {
  const SoakReport report = soak<Leaky>(Plan, 50, 1);
  // Allocating leaves fault empty and shows only in the counts, so a soak test must check those as
  // well.
  EXPECT_EQ(report.fault, "");
  // One block is already kept at the first repeat prompt, so the 49 later passes add at least 49
  // allocations; growth of the vector can add more.
  EXPECT_GE(report.allocationsWhileRunning, 49u);
  EXPECT_GT(report.liveBytesLast, report.liveBytesFirst);
}

TEST(SoakUser, StopsAPassThatDoesNotEndAtTheRepeatPrompt) {
  const SoakReport report = soak<Wandering>(Plan, 50, 1);
  EXPECT_NE(report.fault.find("repeat prompt did not follow"), std::string::npos) << report.fault;
  EXPECT_NE(report.fault.find("Altro?"), std::string::npos) << report.fault;
  // soak sets endedByItself only after run returns, so false shows that BreakKey unwound the
  // program.
  EXPECT_FALSE(report.endedByItself);
}

}  // namespace
}  // namespace numeri
