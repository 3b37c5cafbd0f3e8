#include <gmock/gmock.h>

#include <QApplication>
#include <optional>

#include "support/environment.h"

namespace {

class EnvironmentForEachTest final : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { environment_.emplace(); }
  void OnTestEnd(const testing::TestInfo&) override { environment_.reset(); }

  std::optional<test::Environment> environment_;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  test::PrepareProcess();
  const QApplication application(argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new EnvironmentForEachTest);
  return RUN_ALL_TESTS();
}
