// What libFuzzer calls. Each fuzzer links this with one target.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "foundation/logger.h"
#include "fuzz/fuzz_target.h"
#include "support/environment.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

/// Names the folder into which the seeds are written before the fuzzer reads its corpus.
constexpr char kSeedFolderVariable[] = "TARVEX_FUZZ_SEEDS";

struct Fuzzer {
  QApplication application;
  test::Environment environment{};
  std::unique_ptr<test::FuzzTarget> target = test::FuzzTargets().begin()->second();
};

Fuzzer* fuzzer = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  GTEST_FLAG_SET(break_on_failure, true);
  test::PrepareProcess();
  fuzzer = new Fuzzer{QApplication(*argc, *argv)};
  if (const char* folder = std::getenv(kSeedFolderVariable)) {
    int number = 0;
    for (const Bytes& seed : fuzzer->target->MakeSeeds())
      test::WriteFile(CFileSpec(CStr::FromUtf8(folder) + L"/seed" + CStr::FromInt(++number)), seed);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzer->target->Run({data, size});
  GetLogger().TakePendingMessages();
  return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned random) {
  const std::span<uint8_t> part = fuzzer->target->PickPart({data, size}, random);
  if (part.empty()) return LLVMFuzzerMutate(data, size, maxSize);
  LLVMFuzzerMutate(part.data(), part.size(), part.size());
  return size;
}
