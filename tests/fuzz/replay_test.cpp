#include <gmock/gmock.h>

#include <filesystem>

#include "fuzz/fuzz_target.h"
#include "support/environment.h"

namespace {

class HostileInput : public testing::TestWithParam<std::string> {};

TEST_P(HostileInput, AcceptsItsSeedsAndSurvivesItsFindings) {
  const auto target = test::FuzzTargets().at(GetParam())();
  const std::vector<Bytes> seeds = target->MakeSeeds();
  EXPECT_THAT(seeds, testing::Not(testing::IsEmpty()));
  for (size_t i = 0; i < seeds.size(); ++i) EXPECT_TRUE(target->Run(seeds[i])) << "Seed " << i + 1;

  std::error_code noFindings;
  for (const auto& finding : std::filesystem::directory_iterator(TARVEX_FINDINGS "/" + GetParam(), noFindings)) {
    SCOPED_TRACE(finding.path());
    target->Run(test::ReadFile(CFileSpec(CStr::FromUtf8(finding.path().string()))));
  }
}

std::vector<std::string> TargetNames() {
  std::vector<std::string> names;
  for (const auto& [name, make] : test::FuzzTargets()) names.push_back(name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(Fuzz, HostileInput, testing::ValuesIn(TargetNames()),
                         [](const auto& test) { return test.param; });

}  // namespace
